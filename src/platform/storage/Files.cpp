/*
 * Reads and replaces whole files through FileDescriptor. New bytes go to a draft beside the
 * target, which is then renamed over it, so the target's name never points to a half-written file.
 * RemoveDrafts relies on the draft names that Write builds, so the two must change together.
 */
#include "platform/storage/Files.h"

#include "platform/async/Log.h"
#include "platform/storage/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <system_error>
#include <vector>

namespace Platform::Files {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view DraftExtension = ".tmp";

} // namespace

std::optional<std::string> ReadIfPresent(const fs::path& file) {
    try {
        return Read(file);
    } catch (const std::system_error& failure) {
        // A missing folder on the way counts as a missing file too. Other failures, such as a
        // denied permission, go on to the caller.
        if (failure.code() == std::errc::no_such_file_or_directory) {
            return std::nullopt;
        }
        throw;
    }
}

std::string Read(const fs::path& file) {
    return FileDescriptor(file, O_RDONLY).ReadToEnd();
}

void Write(const fs::path& file, std::string_view bytes, Durability durability) {
    // Made absolute first, because a bare file name has an empty parent path.
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    // Named after the thread, so that two writers of one file never share a draft.
    const fs::path draft = fmt::format("{}.{}{}", file.string(), gettid(), DraftExtension);
    try {
        FileDescriptor output(draft, O_WRONLY | O_CREAT | O_TRUNC);
        output.Write(bytes);
        if (durability == Durability::Synced) {
            // Has to come before the rename, or a power cut could leave the file's name on bytes
            // that never reached the disk.
            output.Sync();
        }
        fs::rename(draft, file);
    } catch (...) {
        std::error_code ignored;
        // The error code keeps a failed removal from throwing in place of the first failure.
        fs::remove(draft, ignored);
        throw;
    }
    if (durability == Durability::Synced) {
        // The rename is a change to the folder, so that is synced as well. If this throws, the
        // file already holds the new bytes.
        FileDescriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
    }
}

bool TryWrite(const fs::path& file, std::string_view bytes, Durability durability) {
    try {
        Write(file, bytes, durability);
        return true;
    } catch (const std::system_error& failure) {
        Log::Error(failure.what());
        return false;
    }
}

void RemoveDrafts(const fs::path& file) {
    std::error_code ignored;
    // The entries are gathered before any is removed, so the folder does not change under the
    // iterator.
    for (const fs::path& other : std::vector<fs::path>(fs::directory_iterator(file.parent_path(), ignored), {})) {
        // "a.json.71.tmp" loses ".tmp", then ".71", which leaves "a.json".
        if (other.extension() == DraftExtension && other.stem().stem() == file.filename()) {
            fs::remove(other, ignored);
        }
    }
}

fs::path MoveAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    for (int copy = 2; fs::exists(aside); ++copy) {
        aside = fmt::format("{}.damaged-{}", file.string(), copy);
    }
    fs::rename(file, aside);
    return aside;
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Platform::Files
