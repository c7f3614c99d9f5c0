/*
 * Claims one folder for this process: it is created, its path made absolute, and a lock on a file
 * within it held for as long as the object lives.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace Platform {

namespace fs = std::filesystem;

namespace {

fs::path Created(const fs::path& folder) {
    fs::create_directories(folder);
    return fs::absolute(folder);
}

fs::path Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

// `path` is declared before `lock`, so it is already set when the lock file's name is built from
// it. Reading is enough for flock, and lets an existing lock file open on a read-only disk.
DataFolder::DataFolder(const fs::path& folder) : path(Created(folder)), lock(path / "lock", O_RDONLY | O_CREAT) {
    if (!lock.TryLock()) {
        throw std::runtime_error(fmt::format("Another copy of the game is already running on {}.", path.string()));
    }
    // Otherwise a limit on the size of files would end the process, where it should only fail the write.
    std::signal(SIGXFSZ, SIG_IGN);
}

fs::path DataFolder::DefaultPath(std::string_view applicationName) {
    // A relative XDG_DATA_HOME is passed over as if unset.
    if (const fs::path dataHome = Environment("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / applicationName;
    }
    const fs::path home = Environment("HOME");
    if (home.empty()) {
        throw std::runtime_error("There is no home folder to keep saved games in. Name a folder with --data.");
    }
    return home / ".local" / "share" / applicationName;
}

} // namespace Platform
