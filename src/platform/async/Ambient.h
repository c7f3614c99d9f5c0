#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace Platform {

/// Gives `T` a static access point without static state: `T::Get()` finds the instance that is alive, and the
/// instance belongs to whoever made it. Main thread only.
template <class T>
class Ambient {
public:
    // NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): a deleted constructor constructs nothing.
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    /// Throws when there is no instance.
    static T& Get() {
        if (current == nullptr) {
            throw std::logic_error(std::string("There is no ") + typeid(T).name());
        }
        return static_cast<T&>(*current);
    }

    static T* Find() { return static_cast<T*>(current); }

private:
    friend T;

    Ambient() : previous(std::exchange(current, this)) {}
    ~Ambient() { current = previous; }

    static inline Ambient* current = nullptr;
    Ambient* previous;
};

} // namespace Platform
