#pragma once

#include "platform/async/Lifetime.h"
#include "platform/inject/TypeKey.h"

#include <concepts>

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
} // namespace Detail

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
