#include "platform/scene/Registry.h"

#include <typeindex>
#include <unordered_map>

namespace Platform::Registry {
namespace {

struct Tables {
    std::unordered_map<std::string_view, Maker> byName;
    std::unordered_map<std::type_index, Maker> byType;
};

Tables& GetTables() {
    static Tables tables;
    return tables;
}

template <class Table, class Key>
std::unique_ptr<Component> MakeFrom(const Table& table, const Key& key) {
    const auto found = table.find(key);
    return found != table.end() ? found->second() : nullptr;
}

} // namespace

bool Add(std::string_view name, const std::type_info& type, Maker make) {
    if (!GetTables().byName.emplace(name, make).second) {
        fmt::print(stderr, "Two components are called {}\n", name);
        std::abort();
    }
    return GetTables().byType.emplace(type, make).second;
}

std::unique_ptr<Component> Make(std::string_view name) {
    return MakeFrom(GetTables().byName, name);
}

std::unique_ptr<Component> MakeLike(const Component& component) {
    return MakeFrom(GetTables().byType, std::type_index(typeid(component)));
}

} // namespace Platform::Registry
