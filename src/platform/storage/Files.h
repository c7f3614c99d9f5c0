#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reads and writes. Failures throw std::system_error with the path. Safe on any thread.
namespace Platform::Files {

/// The file's bytes, or nothing when there is no such file.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& file);

/// The bytes of a file that must exist.
std::string Read(const std::filesystem::path& file);

/// Whether a write has to reach the disk before it returns. What can be made again need not.
enum class Durability { Synced, Unsynced };

/// Replaces the file in one step, making its folders: whatever goes wrong, it holds the old bytes or the new.
void Write(const std::filesystem::path& file, std::string_view bytes, Durability durability = Durability::Synced);

/// The same for what must not stop the game: a failure is logged, and gives false.
bool TryWrite(const std::filesystem::path& file, std::string_view bytes, Durability durability = Durability::Synced);

/// Removes what a process that was killed while writing the file has left beside it. Nobody may be writing it now.
void RemoveDrafts(const std::filesystem::path& file);

/// Renames an unreadable file to "NAME.damaged" (".damaged-2", ...), so that starting afresh destroys nothing.
/// Returns the new path.
std::filesystem::path MoveAside(const std::filesystem::path& file);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

} // namespace Platform::Files
