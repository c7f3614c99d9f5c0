#pragma once

#include "platform/inject/TypeKey.h"

namespace Platform {

class Container;

namespace Detail {
[[noreturn]] void ThrowNotInjected(const TypeKey& key);
} // namespace Detail

/// A component's pointer to a service, set by Container::Fill. Using it before that throws.
template <class T>
class Service {
public:
    Service() = default;
    Service(T& service) : service(&service) {} // NOLINT(google-explicit-constructor)

    T& operator*() const {
        if (service == nullptr) {
            Detail::ThrowNotInjected(KeyOf<T>);
        }
        return *service;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return service != nullptr; }

private:
    T* service = nullptr;
};

} // namespace Platform
