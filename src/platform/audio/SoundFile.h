#pragma once

#include "platform/storage/FileDescriptor.h"

#include <sndfile.h>

#include <string>

namespace Platform {

/// Where the bytes of a sound file are: in memory, or else in an open file from an offset on.
struct SoundBytes {
    std::string_view inMemory;
    const FileDescriptor* file = nullptr;
    std::uint64_t offset = 0;
    std::size_t size = 0;
};

/// A sound file whose bytes are a string or part of a file, open for libsndfile's calls. They must outlive it.
class SoundFile {
public:
    /// Opens it for reading. Throws when it is not a sound file.
    explicit SoundFile(std::string_view bytes) : SoundFile(SoundBytes{.inMemory = bytes}) {}
    explicit SoundFile(const SoundBytes& bytes);
    /// Opens it for writing in that format. The bytes are complete once it is destroyed.
    SoundFile(std::string& bytes, const SF_INFO& format);
    ~SoundFile() { sf_close(handle); }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    SNDFILE* Handle() const { return handle; }
    const SF_INFO& Info() const { return info; }

private:
    void Open(int mode);
    sf_count_t Seek(sf_count_t offset, int origin);
    sf_count_t Read(void* into, sf_count_t count);
    sf_count_t Write(const void* from, sf_count_t count);

    sf_count_t Length() const;

    std::string_view contents;
    SoundBytes onFile;
    std::string* output = nullptr;
    sf_count_t position = 0;
    SF_INFO info{};
    SNDFILE* handle = nullptr;
};

} // namespace Platform
