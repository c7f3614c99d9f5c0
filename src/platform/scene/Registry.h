#pragma once

#include "platform/scene/Component.h"

#include <typeinfo>

/// Makes a component known to templates and clones under its class name. Write it in the class's .cpp, inside its
/// namespace.
#define NYRA_COMPONENT(Type)                                                                                           \
    [[maybe_unused]] static const bool registered##Type = ::Platform::Registry::Add(                                   \
        #Type, typeid(Type), []() -> std::unique_ptr<::Platform::Component> { return std::make_unique<Type>(); });

/// The classes of component that the program contains.
namespace Platform::Registry {

using Maker = std::unique_ptr<Component> (*)();

/// Aborts when the name is taken.
bool Add(std::string_view name, const std::type_info& type, Maker make);

// Both give null for a class that is not registered.
std::unique_ptr<Component> Make(std::string_view name);
std::unique_ptr<Component> MakeLike(const Component& component);

/// Empty for a class that is not registered.
std::string_view NameOf(const Component& component);

} // namespace Platform::Registry
