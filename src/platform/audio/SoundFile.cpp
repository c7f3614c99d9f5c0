#include "platform/audio/SoundFile.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace Platform {

SoundFile::SoundFile(std::string_view bytes) : contents(bytes) {
    Open(SFM_READ);
}

SoundFile::SoundFile(std::string& bytes, const SF_INFO& format) : output(&bytes), info(format) {
    Open(SFM_WRITE);
}

void SoundFile::Open(int mode) {
    static constexpr auto Self = [](void* file) { return static_cast<SoundFile*>(file); };
    SF_VIRTUAL_IO calls{
        .get_filelen = [](void* file) -> sf_count_t { return std::ssize(Self(file)->contents); },
        .seek = [](sf_count_t offset, int origin, void* file) { return Self(file)->Seek(offset, origin); },
        .read = [](void* into, sf_count_t count, void* file) { return Self(file)->Read(into, count); },
        .write = [](const void* from, sf_count_t count, void* file) { return Self(file)->Write(from, count); },
        .tell = [](void* file) { return Self(file)->position; },
    };
    // The library keeps the outcome of an opening in a global.
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    handle = sf_open_virtual(&calls, mode, &info, this);
    if (handle == nullptr) {
        throw std::runtime_error(std::string("Cannot open the sound: ") + sf_strerror(nullptr));
    }
}

sf_count_t SoundFile::Seek(sf_count_t offset, int origin) {
    sf_count_t base = 0;
    if (origin == SEEK_CUR) {
        base = position;
    } else if (origin == SEEK_END) {
        base = std::ssize(contents);
    }
    position = std::clamp<sf_count_t>(base + offset, 0, std::ssize(contents));
    return position;
}

sf_count_t SoundFile::Read(void* into, sf_count_t count) {
    const auto copied = static_cast<sf_count_t>(contents.copy(static_cast<char*>(into), count, position));
    position += copied;
    return copied;
}

sf_count_t SoundFile::Write(const void* from, sf_count_t count) {
    output->replace(position, count, static_cast<const char*>(from), count);
    contents = *output;
    position += count;
    return count;
}

} // namespace Platform
