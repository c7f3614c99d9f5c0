#pragma once

#include "platform/assets/AssetFields.h"

/// Lets "X.data.yaml" name a class with `Describe` as its type. Write it in the class's .cpp, inside its namespace.
#define NYRA_DATA(Type)                                                                                                \
    [[maybe_unused]] static const bool registeredData##Type = ::Platform::DataRegistry::Add<Type>(#Type);

/// The data classes that the program contains.
namespace Platform::DataRegistry {

struct DataClass {
    const AssetKind* kind;
    AssetHandle (*read)(const Json& value, ReadContext& context);
};

/// Aborts when the name is taken.
bool Add(std::string_view name, DataClass dataClass);

template <class T>
bool Add(std::string_view name) {
    const auto read = [](const Json& value, ReadContext& context) -> AssetHandle {
        auto data = std::make_shared<T>();
        ReadField(*data, value, context);
        return data;
    };
    return Add(name, {&KindOf<T>, read});
}

/// The class that the header of a data bundle names. Fails through `context` when there is none.
const DataClass& ClassOf(const Json& header, const ReadContext& context);

} // namespace Platform::DataRegistry
