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
    [[noreturn]] void Fail(std::string_view verb) const;

    std::filesystem::path path;
    int descriptor;
};

} // namespace Platform
