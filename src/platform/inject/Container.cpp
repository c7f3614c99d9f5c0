/*
 * Finds services by type key and makes each when it is first needed. Resolve and TryResolve look
 * up an alias, and ObjectOf runs the factory, which may resolve further services before it
 * returns. Dependencies taken in a constructor therefore enter `instances` before their users, and
 * Shutdown and the destructor walk that list backwards.
 */
#include "platform/inject/Container.h"

#include "platform/async/Finally.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Platform {

void Detail::ThrowNotInjected(const TypeKey& key) {
    throw std::logic_error(fmt::format("{} was used before it was injected", key.name));
}

Container::Container(Container* parent) : parent(parent) {
    // The binding has its object already, so the container is never made or owned by itself.
    BindInstance(*this);
}

Container::~Container() {
    Shutdown();
    // Popping one at a time fixes the order: users are destroyed before the services they were
    // built from.
    while (!instances.empty()) {
        instances.pop_back();
    }
}

void Container::Build() {
    // Both lists can grow on the way.
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].eager) {
            ObjectOf(bindings[i]);
        }
    }
    // Set before the loop: a service first made inside some Initialize is then initialised by
    // ObjectOf at once.
    built = true;
    for (size_t i = 0; i < instances.size(); ++i) {
        // Cleared as it is taken, so that a second Build does not initialise it again.
        if (IInitializable* service = std::exchange(instances[i].initializable, nullptr)) {
            service->Initialize();
        }
    }
}

void Container::Shutdown() {
    for (size_t i = instances.size(); i-- > 0;) {
        if (Owner* owner = instances[i].owner) {
            owner->GetLifetime().End();
        }
    }
    for (size_t i = instances.size(); i-- > 0;) {
        // The destructor calls Shutdown again; the exchange keeps Dispose to one call.
        if (IDisposable* service = std::exchange(instances[i].disposable, nullptr)) {
            Log::Guarded([service] { service->Dispose(); });
        }
    }
}

void* Container::Resolve(const TypeKey& key) {
    void* service = TryResolve(key);
    if (service == nullptr) {
        throw std::logic_error(fmt::format("{} is not bound", key.name));
    }
    return service;
}

void Container::AddAlias(const TypeKey& key, Alias alias) {
    if (!aliases.emplace(&key, alias).second) {
        throw std::logic_error(fmt::format("{} is bound twice", key.name));
    }
}

void* Container::TryResolve(const TypeKey& key) {
    if (const auto found = aliases.find(&key); found != aliases.end()) {
        const Alias alias = found->second;
        // An interface may lie at another address than the object it is part of, so the stored
        // pointer is adjusted for the requested key.
        return alias.cast(ObjectOf(*alias.binding));
    }
    return parent != nullptr ? parent->TryResolve(key) : nullptr;
}

void* Container::ObjectOf(Binding& binding) {
    if (binding.object != nullptr) {
        return binding.object;
    }
    // If A needs B and B needs A, the second request for A arrives while it is still being made.
    if (std::exchange(binding.making, true)) {
        throw std::logic_error(fmt::format("{} depends on itself", binding.key->name));
    }
    const Finally made([&binding] { binding.making = false; });
    Instance instance = binding.make(*this);
    binding.object = instance.object.get();
    // Taken out before the instance is stored, so that Build's loop skips it, but called only
    // after it is owned and can be resolved.
    IInitializable* late = built ? std::exchange(instance.initializable, nullptr) : nullptr;
    instances.push_back(std::move(instance));
    if (late != nullptr) {
        late->Initialize();
    }
    return binding.object;
}

} // namespace Platform
