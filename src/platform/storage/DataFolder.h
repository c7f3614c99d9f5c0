#pragma once

#include "platform/async/Ambient.h"
#include "platform/storage/FileDescriptor.h"

#include <filesystem>

namespace Platform {

/// The folder that holds everything the application keeps between runs. Only one application can have it open.
class DataFolder : public Ambient<DataFolder> {
public:
    /// Makes the folder if need be. Throws, with a message for the player, when it is in use or cannot be made. One
    /// that has been used before opens on a full or read-only disk too.
    explicit DataFolder(const std::filesystem::path& folder);

    /// "$XDG_DATA_HOME/NAME", or "~/.local/share/NAME".
    static std::filesystem::path DefaultPath(std::string_view applicationName);

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    FileDescriptor lock;
};

} // namespace Platform
