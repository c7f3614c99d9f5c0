#pragma once

#include "core/config/ConfigModel.h"

#include <filesystem>

namespace Com::Pelvanto::Nyra::Util::Config {

/// Reads and writes "Data/Config.data". Never throws, and never destroys what it could not read.
class ConfigFileIO {
public:
    explicit ConfigFileIO(const std::filesystem::path& dataFolder);

    /// A missing file is created empty. An unreadable one is moved aside and gives an empty store.
    ConfigModel LoadFromFile() const;

    /// False when the file could not be written; it then holds what it held before.
    bool Save(const ConfigModel& config) const;

    ConfigModel CreateDefault() const;

private:
    std::filesystem::path file;
};

} // namespace Com::Pelvanto::Nyra::Util::Config
