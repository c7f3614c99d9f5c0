/*
 * Maps the type name in a data bundle's header to the function that reads that class. Classes add
 * themselves during static initialisation, and lookups come later.
 */
#include "platform/assets/DataRegistry.h"

#include <cstdlib>

namespace Platform::DataRegistry {

namespace {

std::map<std::string, DataClass>& Classes() {
    // Built on first use, because static initialisers in different source files run in no fixed
    // order.
    static std::map<std::string, DataClass> classes;
    return classes;
}

} // namespace

bool Add(std::string_view name, DataClass dataClass) {
    if (!Classes().emplace(name, dataClass).second) {
        fmt::print(stderr, "Two data classes are called {}\n", name);
        std::abort();
    }
    return true;
}

const DataClass& ClassOf(const Json& header, const ReadContext& context) {
    const std::string name = header.at("type");
    const auto found = Classes().find(name);
    if (found == Classes().end()) {
        context.Fail("there is no data class " + name);
    }
    return found->second;
}

} // namespace Platform::DataRegistry
