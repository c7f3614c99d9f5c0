#include "platform/audio/AudioDevice.h"

#include "platform/async/FrameLoop.h"
#include "platform/async/WorkerPool.h"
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

AudioDevice::AudioDevice(bool silent) {
    if (!silent) {
        auto job = std::make_shared<std::packaged_task<std::unique_ptr<Native>()>>(&AudioDevice::Open);
        opening = job->get_future();
        FrameLoop::Get().Workers().Add([job] { (*job)(); });
    }
    FrameLoop::Get().Paused().Subscribe(*this, [this](bool) { ApplyGain(); });
}

AudioDevice::~AudioDevice() {
    // The output is closed here rather than on the worker thread, whenever that gets to it.
    if (opening.valid()) {
        opening.wait();
    }
}

std::unique_ptr<AudioDevice::Native> AudioDevice::Open() {
    auto native = std::make_unique<Native>();
    // The current context is the whole process's, whichever thread makes it so.
    if (!native->context || alcMakeContextCurrent(native->context.get()) == 0) {
        return nullptr;
    }
    return native;
}

const AudioDevice::Native* AudioDevice::Output() const {
    if (opening.valid()) {
        native = opening.get();
        SetGain();
    }
    return native.get();
}

void AudioDevice::SetMuted(bool value) {
    muted = value;
    ApplyGain();
}

void AudioDevice::ApplyGain() const {
    // An output that is still opening takes the gain when it is first needed.
    if (!opening.valid()) {
        SetGain();
    }
}

void AudioDevice::SetGain() const {
    if (native) {
        alListenerf(AL_GAIN, muted || FrameLoop::Get().Paused().Value() ? 0 : 1);
    }
}

} // namespace Platform
