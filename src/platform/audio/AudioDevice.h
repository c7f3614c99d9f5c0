#pragma once

#include "platform/async/Ambient.h"
#include "platform/async/Lifetime.h"

#include <future>
#include <memory>

namespace Platform {

/// The machine's sound output. The game behaves the same with it, with a silent one and with none at all: sources keep
/// their own time and the device only follows them. Make it after the FrameLoop and before the World.
class AudioDevice final : public Ambient<AudioDevice>, public Owner {
public:
    /// It is also silent when the machine has no output.
    explicit AudioDevice(bool silent = false);
    ~AudioDevice();

    bool IsSilent() const { return Output() == nullptr; }

    /// Quiets everything, as it does by itself while the application is paused. Playback goes on.
    void SetMuted(bool value);

private:
    struct Native;

    static std::unique_ptr<Native> Open();
    /// None when it is silent. Opening the output takes milliseconds, most of them in clearing the mixer's voices, so
    /// it is opened on a worker thread as the game starts and waited for only where it is first needed.
    const Native* Output() const;
    void ApplyGain() const;
    void SetGain() const;

    mutable std::future<std::unique_ptr<Native>> opening;
    mutable std::unique_ptr<Native> native;
    bool muted = false;
};

} // namespace Platform
