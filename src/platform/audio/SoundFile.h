#pragma once

#include <sndfile.h>

#include <string>

namespace Platform {

/// A sound file whose bytes are a string, open for libsndfile's calls. The string must outlive it.
class SoundFile {
public:
    /// Opens it for reading. Throws when it is not a sound file.
    explicit SoundFile(std::string_view bytes);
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

    std::string_view contents;
    std::string* output = nullptr;
    sf_count_t position = 0;
    SF_INFO info{};
    SNDFILE* handle = nullptr;
};

} // namespace Platform
