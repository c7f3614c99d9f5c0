#pragma once

#include "platform/async/Lifetime.h"
#include "platform/inject/Service.h"

#include <deque>
#include <unordered_map>
#include <utility>

namespace Platform {

/// A service that is told when its container has built every eager service.
class IInitializable {
public:
    virtual void Initialize() = 0;

protected:
    ~IInitializable() = default;
};

/// A service that is told when its container goes, while every other service is still there.
class IDisposable {
public:
    virtual void Dispose() = 0;

protected:
    ~IDisposable() = default;
};

/// Makes and owns shared services. A service takes its collaborators, and the container itself if it likes, as
/// constructor references. What is not bound here is asked of the parent.
class Container {
public:
    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// One `T`, found as itself and as each of `Interfaces`, made by Build or by whoever needs it first.
    template <class T, class... Interfaces>
    void Bind() {
        BindFactory<T, Interfaces...>([](Container& self) { return self.Create<T>(); });
    }

    /// Like Bind, but made only on first use.
    template <class T, class... Interfaces>
    void BindLazy() {
        Bind<T, Interfaces...>();
        bindings.back().eager = false;
    }

    /// Like Bind, for a service that needs more than other services to be made.
    template <class T, class... Interfaces>
    void BindFactory(std::function<std::unique_ptr<T>(Container&)> make) {
        Binding& binding = Add<T, Interfaces...>();
        binding.make = [make = std::move(make)](Container& self) { return Adopt(make(self)); };
    }

    /// Like BindFactory, but made only on first use.
    template <class T, class... Interfaces>
    void BindLazyFactory(std::function<std::unique_ptr<T>(Container&)> make) {
        BindFactory<T, Interfaces...>(std::move(make));
        bindings.back().eager = false;
    }

    /// Binds an object that belongs to someone else and outlives its users.
    template <class T, class... Interfaces>
    void BindInstance(T& instance) {
        Add<T, Interfaces...>().object = &instance;
    }

    /// Makes the eager services in the order of their binding, then initialises them.
    void Build();

    /// Ends every service's lifetime, then disposes them, newest first. They stay usable until the container goes.
    void Shutdown();

    /// Throws when `T` is not bound.
    template <class T>
    T& Get() {
        return *static_cast<T*>(Resolve(KeyOf<T>));
    }

    template <class T>
    T* Find() {
        return static_cast<T*>(TryResolve(KeyOf<T>));
    }

    template <class... T>
    void Fill(Service<T>&... services) {
        ((services = Get<T>()), ...);
    }

    /// Makes a `T` for the caller to own. Its constructor takes `arguments` first and services after them.
    template <class T, class... Arguments>
    std::unique_ptr<T> Create(Arguments&&... arguments) {
        static_assert(sizeof...(Arguments) < 40, "No constructor takes only references to services");
        if constexpr (std::is_constructible_v<T, Arguments...>) {
            return std::make_unique<T>(std::forward<Arguments>(arguments)...);
        } else {
            return Create<T>(std::forward<Arguments>(arguments)..., AnyService<T>{*this});
        }
    }

    void* Resolve(const TypeKey& key);
    void* TryResolve(const TypeKey& key);

private:
    /// Turns into whichever service a constructor of `Made` asks for.
    template <class Made>
    struct AnyService {
        Container& container;

        template <class T>
            requires(!std::is_same_v<std::remove_const_t<T>, Made>)
        operator T&() const { // NOLINT(google-explicit-constructor)
            return container.Get<std::remove_const_t<T>>();
        }
    };

    struct Instance {
        std::shared_ptr<void> object;
        Owner* owner = nullptr;
        IInitializable* initializable = nullptr;
        IDisposable* disposable = nullptr;
    };

    struct Binding {
        std::function<Instance(Container&)> make;
        void* object = nullptr;
        const TypeKey* key = nullptr;
        bool eager = true;
        bool making = false;
    };

    struct Alias {
        Binding* binding;
        void* (*cast)(void*);
    };

    template <class Base, class T>
    static Base* As(T* object) {
        if constexpr (std::is_convertible_v<T*, Base*>) {
            return object;
        } else {
            return nullptr;
        }
    }

    template <class T>
    static Instance Adopt(std::unique_ptr<T> made) {
        T* object = made.get();
        return {std::move(made), As<Owner>(object), As<IInitializable>(object), As<IDisposable>(object)};
    }

    template <class T, class Interface>
    static void* Cast(void* object) {
        return static_cast<Interface*>(static_cast<T*>(object));
    }

    template <class T, class... Interfaces>
    Binding& Add() {
        Binding& binding = bindings.emplace_back();
        binding.key = &KeyOf<T>;
        AddAlias(KeyOf<T>, {&binding, &Cast<T, T>});
        (AddAlias(KeyOf<Interfaces>, {&binding, &Cast<T, Interfaces>}), ...);
        return binding;
    }

    void AddAlias(const TypeKey& key, Alias alias);
    void* ObjectOf(Binding& binding);

    Container* parent;
    std::deque<Binding> bindings;
    std::unordered_map<const TypeKey*, Alias> aliases;
    std::vector<Instance> instances;
    bool built = false;
};

} // namespace Platform
