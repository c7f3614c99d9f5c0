#pragma once

#include "platform/async/Lifetime.h"
#include "platform/inject/TypeKey.h"

#include <array>
#include <atomic>
#include <concepts>
#include <typeinfo>

namespace Platform {

/// A node or a component: something that the scene owns and that others reach through a Ref.
class Object : public Owner {
public:
    virtual ~Object() { *self = nullptr; }

protected:
    Object() = default;

private:
    friend class World;
    template <class>
    friend class Ref;

    /// Makes every Ref to this object empty.
    void Invalidate() { *self = nullptr; }

    std::shared_ptr<Object*> self = std::make_shared<Object*>(this);
};

namespace Detail {

[[noreturn]] void ThrowEmptyRef(const TypeKey& key);

/// The answer depends on the object's class alone, so it is remembered: a walk over the world asks it thousands of
/// times, and the language's own way compares the names of all the base classes.
template <class T>
bool IsA(const Object& object) {
    constexpr std::size_t Slots = 1021;
    // Each holds the address of a class's type_info, with the answer in its lowest bit.
    static constinit std::array<std::atomic<std::uintptr_t>, Slots> answers{};
    const auto type = reinterpret_cast<std::uintptr_t>(&typeid(object));
    std::atomic<std::uintptr_t>& slot = answers[type % Slots];
    std::uintptr_t answer = slot.load(std::memory_order_relaxed);
    if ((answer | 1U) != (type | 1U)) {
        answer = type | (dynamic_cast<const T*>(&object) != nullptr ? 1U : 0U);
        slot.store(answer, std::memory_order_relaxed);
    }
    return answer != type;
}

} // namespace Detail

/// A dynamic_cast that is quick enough to try on every component in every frame.
template <class T, std::derived_from<Object> From>
T* Cast(From& object) {
    if (!Detail::IsA<T>(object)) {
        return nullptr;
    }
    if constexpr (requires { static_cast<T*>(&object); }) {
        return static_cast<T*>(&object);
    } else {
        return dynamic_cast<T*>(&object);
    }
}

/// A weak handle on a node, a component or an interface of a component. It turns empty when its object is destroyed,
/// and using an empty one throws. A plain pointer or reference is good until the end of the frame; keep only Refs.
template <class T>
class Ref {
public:
    // NOLINTBEGIN(google-explicit-constructor)
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}

    Ref(T* object) : pointer(object) {
        if (object != nullptr) {
            self = dynamic_cast<const Object&>(*object).self;
        }
    }

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}
    // NOLINTEND(google-explicit-constructor)

    /// Null when empty.
    T* Get() const { return AsObject() != nullptr ? pointer : nullptr; }
    Object* AsObject() const { return self ? *self : nullptr; }

    T& operator*() const {
        if (AsObject() == nullptr) {
            Detail::ThrowEmptyRef(KeyOf<T>);
        }
        return *pointer;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return AsObject() != nullptr; }

    /// Empty when the object is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* pointer = nullptr;
    std::shared_ptr<Object*> self;
};

} // namespace Platform
