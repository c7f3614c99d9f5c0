/*
 * Gives libsndfile a virtual file whose bytes are a string or a stretch of an open file. Open
 * passes a table of callbacks with `this` as their user data, and the library then calls Seek,
 * Read and Write, which share `position` as the cursor. That cursor counts from the start of the
 * sound, not of the enclosing file.
 */
#include "platform/audio/SoundFile.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace Platform {

SoundFile::SoundFile(const SoundBytes& bytes) : contents(bytes.inMemory), onFile(bytes) {
    Open(SFM_READ);
}

sf_count_t SoundFile::Length() const {
    return onFile.file != nullptr ? static_cast<sf_count_t>(onFile.size) : std::ssize(contents);
}

SoundFile::SoundFile(std::string& bytes, const SF_INFO& format) : output(&bytes), info(format) {
    Open(SFM_WRITE);
}

void SoundFile::Open(int mode) {
    static constexpr auto Self = [](void* file) { return static_cast<SoundFile*>(file); };
    SF_VIRTUAL_IO calls{
        .get_filelen = [](void* file) { return Self(file)->Length(); },
        .seek = [](sf_count_t offset, int origin, void* file) { return Self(file)->Seek(offset, origin); },
        .read = [](void* into, sf_count_t count, void* file) { return Self(file)->Read(into, count); },
        .write = [](const void* from, sf_count_t count, void* file) { return Self(file)->Write(from, count); },
        .tell = [](void* file) { return Self(file)->position; },
    };
    // The library keeps the outcome of an opening in a global.
    static std::mutex opening;
    // Also covers the reading of the error text below, which another thread's opening could
    // otherwise replace.
    const std::scoped_lock lock(opening);
    handle = sf_open_virtual(&calls, mode, &info, this);
    if (handle == nullptr) {
        // Thrown during construction, so the destructor does not run and no null handle is closed.
        throw std::runtime_error(std::string("Cannot open the sound: ") + sf_strerror(nullptr));
    }
}

sf_count_t SoundFile::Seek(sf_count_t offset, int origin) {
    sf_count_t base = 0;
    if (origin == SEEK_CUR) {
        base = position;
    } else if (origin == SEEK_END) {
        base = Length();
    }
    // With 100 bytes, -30 from the end gives 70 and +20 from the end stays at 100.
    position = std::clamp<sf_count_t>(base + offset, 0, Length());
    return position;
}

sf_count_t SoundFile::Read(void* into, sf_count_t count) {
    if (onFile.file != nullptr) {
        // A file that fails to be read ends the sound there.
        try {
            // Keeps the read inside this sound when the file goes on after it: at 90 of 100 bytes,
            // a request for 50 becomes 10.
            const auto wanted = static_cast<std::size_t>(std::clamp<sf_count_t>(count, 0, Length() - position));
            const std::size_t read =
                onFile.file->ReadInto(onFile.offset + position, {static_cast<char*>(into), wanted});
            position += static_cast<sf_count_t>(read);
            return static_cast<sf_count_t>(read);
        } catch (const std::system_error&) {
            return 0;
        }
    }
    // The copy throws if it starts past the end, which the clamp in Seek prevents; at the end it
    // copies 0.
    const auto copied = static_cast<sf_count_t>(contents.copy(static_cast<char*>(into), count, position));
    position += copied;
    return copied;
}

sf_count_t SoundFile::Write(const void* from, sf_count_t count) {
    // Overwrites what is there and grows past the end: 4 bytes at position 8 of 10 replace two and
    // leave 12.
    output->replace(position, count, static_cast<const char*>(from), count);
    // The string may have moved or grown, so the view that Length and Read use is taken anew.
    contents = *output;
    position += count;
    return count;
}

} // namespace Platform
