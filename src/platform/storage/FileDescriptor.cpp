/*
 * Wraps a POSIX descriptor, and read-only mappings of its file, in objects that release them.
 * Reads, writes, syncs and the waiting lock are repeated when a signal interrupts them; other
 * failures go to Fail, which takes the reason from errno and so has to come straight after the
 * failed call. ReadToEnd and Write move the descriptor's file position, while ReadAt and ReadInto
 * leave it alone. A FileMapping needs the descriptor only while it is constructed.
 */
#include "platform/storage/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Platform {

namespace {

constexpr mode_t NewFileMode = 0644;
constexpr std::size_t ReadChunk = 64 * 1024;

/// Repeats a system call for as long as signals interrupt it.
auto Uninterrupted(auto call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

} // namespace

FileDescriptor::FileDescriptor(std::filesystem::path path, int flags)
    : path(std::move(path)), descriptor(open(this->path.c_str(), flags | O_CLOEXEC, NewFileMode)) {
    if (descriptor < 0) {
        Fail("open");
    }
}

FileDescriptor::~FileDescriptor() {
    close(descriptor);
}

std::string FileDescriptor::ReadToEnd() {
    std::string bytes;
    // The size is only a hint that saves reallocations; the loop below decides where the file
    // ends.
    if (struct stat status; fstat(descriptor, &status) == 0) {
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    }
    std::array<char, ReadChunk> chunk;
    // Zero means the end of the file. A negative count also enters the body, where it is reported.
    while (const auto count = Uninterrupted([&] { return read(descriptor, chunk.data(), chunk.size()); })) {
        if (count < 0) {
            Fail("read");
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

std::string FileDescriptor::ReadAt(std::uint64_t offset, std::size_t size) const {
    std::string bytes(size, '\0');
    if (ReadInto(offset, bytes) < size) {
        throw std::runtime_error(fmt::format("{} is cut short", path.string()));
    }
    return bytes;
}

std::size_t FileDescriptor::ReadInto(std::uint64_t offset, std::span<char> into) const {
    std::size_t done = 0;
    // pread may give less than was asked: if 60 of 100 bytes arrive, the next round asks for 40 at
    // `offset` + 60.
    while (done < into.size()) {
        const auto count = Uninterrupted([&] {
            return pread(descriptor, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
        });
        if (count < 0) {
            Fail("read");
        }
        if (count == 0) {
            break;
        }
        done += static_cast<std::size_t>(count);
    }
    return done;
}

void FileDescriptor::Write(std::string_view bytes) {
    // write may take only part of the bytes, so the rest is offered again until none is left.
    while (!bytes.empty()) {
        const auto count = Uninterrupted([&] { return write(descriptor, bytes.data(), bytes.size()); });
        if (count < 0) {
            Fail("write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void FileDescriptor::Sync() {
    if (Uninterrupted([&] { return fsync(descriptor); }) < 0) {
        Fail("sync");
    }
}

bool FileDescriptor::TryLock() {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        return true;
    }
    // The lock belongs to the open file, not the process, so a second FileDescriptor on the same
    // file is turned away here too.
    if (errno != EWOULDBLOCK) {
        Fail("lock");
    }
    return false;
}

void FileDescriptor::Lock() {
    if (Uninterrupted([&] { return flock(descriptor, LOCK_EX); }) < 0) {
        Fail("lock");
    }
}

void FileDescriptor::Fail(std::string_view verb) const {
    // Copied first, since building the message could change errno.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), fmt::format("Cannot {} {}", verb, path.string()));
}

FileMapping::FileMapping(const FileDescriptor& file, std::uint64_t offset, std::size_t size) : size(size) {
    const auto page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    // mmap takes only offsets that are multiples of the page size. With pages of 4096, offset 5000
    // maps from 4096 on and skips 904 bytes.
    skipped = static_cast<std::size_t>(offset % page);
    // mmap refuses a length of zero, so `base` stays null and View gives an empty text.
    if (size == 0) {
        return;
    }
    base = mmap(nullptr, skipped + size, PROT_READ, MAP_PRIVATE, file.descriptor, static_cast<off_t>(offset - skipped));
    if (base == MAP_FAILED) {
        base = nullptr;
        file.Fail("map");
    }
}

FileMapping::~FileMapping() {
    if (base != nullptr) {
        munmap(base, skipped + size);
    }
}

} // namespace Platform
