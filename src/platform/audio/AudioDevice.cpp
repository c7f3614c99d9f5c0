#include "platform/audio/AudioDevice.h"

#include "platform/async/FrameLoop.h"
#include "platform/storage/QuietErrors.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace Platform {
namespace {

ALCdevice* OpenQuietly() {
    const QuietErrors quiet;
    return alcOpenDevice(nullptr);
}

} // namespace

struct AudioDevice::Native {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{OpenQuietly(), alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{
        device ? alcCreateContext(device.get(), nullptr) : nullptr, alcDestroyContext};

    ~Native() { alcMakeContextCurrent(nullptr); }
};

AudioDevice::AudioDevice(bool silent) : native(silent ? nullptr : std::make_unique<Native>()) {
    if (native && (!native->context || alcMakeContextCurrent(native->context.get()) == 0)) {
        native.reset();
    }
    FrameLoop::Get().Paused().Subscribe(*this, [this](bool) { ApplyGain(); });
}

AudioDevice::~AudioDevice() = default;

void AudioDevice::SetMuted(bool value) {
    muted = value;
    ApplyGain();
}

void AudioDevice::ApplyGain() const {
    if (native) {
        alListenerf(AL_GAIN, muted || FrameLoop::Get().Paused().Value() ? 0 : 1);
    }
}

} // namespace Platform
