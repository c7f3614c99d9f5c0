/*
 * Checks a sound's header once and keeps its figures, then holds either the bytes or just their
 * place in a file.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/SoundFile.h"

namespace Platform {
namespace {

constexpr std::int64_t LongestSeconds = 3600;

} // namespace

AudioClip::AudioClip(std::string clipName, std::string bytes, std::shared_ptr<const FileDescriptor> onFile,
                     std::uint64_t offset)
    : AudioClip(std::move(clipName), std::move(bytes)) {
    // The delegated constructor needed the bytes for its checks; now they are released and only
    // their size stays.
    size = std::exchange(file, {}).size();
    source = std::move(onFile);
    this->offset = offset;
}

AudioClip::AudioClip(std::string clipName, std::string bytes) : name(std::move(clipName)), file(std::move(bytes)) {
    const SF_INFO info = SoundFile(file).Info();
    // Whole-second division: at 48,000 Hz, 172,847,999 frames give 3600 and pass, one more gives
    // 3601 and throws.
    if (info.channels > 2 || info.frames <= 0 || info.frames / info.samplerate > LongestSeconds) {
        throw std::runtime_error("The sound " + name + " is empty, too long, or neither mono nor stereo");
    }
    frameCount = info.frames;
    channels = info.channels;
    sampleRate = info.samplerate;
}

} // namespace Platform
