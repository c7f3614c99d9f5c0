#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

/// An open file of the operating system, closed with this object. Failures throw std::system_error.
class FileDescriptor {
public:
    /// `flags` are those of open(2).
    FileDescriptor(std::filesystem::path path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    std::string ReadToEnd();
    /// Exactly `size` bytes from `offset` on, which may be read so from several threads at once. Throws
    /// std::runtime_error when the file ends before them.
    std::string ReadAt(std::uint64_t offset, std::size_t size) const;
    /// As many bytes as fit `into`, from `offset` on, or fewer where the file ends; gives how many.
    std::size_t ReadInto(std::uint64_t offset, std::span<char> into) const;
    void Write(std::string_view bytes);
    void Sync();

    /// Takes the file's exclusive lock, which lasts until it is closed. False when another holder has it.
    bool TryLock();
    /// Waits for the same lock.
    void Lock();

private:
    friend class FileMapping;

    [[noreturn]] void Fail(std::string_view verb) const;

    std::filesystem::path path;
    int descriptor;
};

/// Part of a file seen in memory, read-only. The system reads in only the pages that are touched, and may let them go
/// again since the file holds them. The file must not be cut short meanwhile; one that is replaced is no matter.
class FileMapping {
public:
    /// Throws std::system_error.
    FileMapping(const FileDescriptor& file, std::uint64_t offset, std::size_t size);
    ~FileMapping();
    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;

    std::string_view View() const {
        return base == nullptr ? std::string_view() : std::string_view(static_cast<const char*>(base) + skipped, size);
    }

private:
    void* base = nullptr;
    /// From the start of the page on which the bytes begin.
    std::size_t skipped = 0;
    std::size_t size = 0;
};

} // namespace Platform
