/*
 * Keeps two tables, from class name to maker and from C++ type to name, so that a component can be
 * made from text or after the class of another one. Add fills both, and MakeLike goes through the
 * second to reach the first.
 */
#include "platform/scene/Registry.h"

#include <typeindex>
#include <unordered_map>

namespace Platform::Registry {
namespace {

struct Tables {
    // The keys are views, so the text given to Add must outlive the table, as the macro's string
    // literals do.
    std::unordered_map<std::string_view, Maker> byName;
    std::unordered_map<std::type_index, std::string_view> names;
};

// Built on first use, because Add runs while the statics of other source files are initialized, in
// no fixed order between files.
Tables& GetTables() {
    static Tables tables;
    return tables;
}

} // namespace

bool Add(std::string_view name, const std::type_info& type, Maker make) {
    if (!GetTables().byName.emplace(name, make).second) {
        fmt::print(stderr, "Two components are called {}\n", name);
        std::abort();
    }
    return GetTables().names.emplace(type, name).second;
}

std::unique_ptr<Component> Make(std::string_view name) {
    const auto found = GetTables().byName.find(name);
    return found != GetTables().byName.end() ? found->second() : nullptr;
}

std::unique_ptr<Component> MakeLike(const Component& component) {
    return Make(NameOf(component));
}

std::string_view NameOf(const Component& component) {
    const auto found = GetTables().names.find(typeid(component));
    return found != GetTables().names.end() ? found->second : std::string_view();
}

} // namespace Platform::Registry
