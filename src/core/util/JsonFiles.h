#pragma once

#include "core/util/JsonExtensions.h"
#include "platform/storage/Files.h"

#include <filesystem>

namespace Revizidur::JsonHelper {

namespace JsonLoader {

/// Throws when the file cannot be read or does not hold a T.
template <class T>
T Load(const std::filesystem::path& path) {
    if (path.empty()) {
        throw std::invalid_argument("Invalid path value: ");
    }
    return JsonExtensions::ParseJson<T>(Files::Read(path));
}

} // namespace JsonLoader

namespace JsonSaver {

/// Replaces the file in one step. Throws when it cannot be written.
template <class T>
void Save(const T& value, const std::filesystem::path& path, bool beutify = false) {
    Files::Write(path, JsonExtensions::ToJson(value, beutify));
}

} // namespace JsonSaver

} // namespace Revizidur::JsonHelper
