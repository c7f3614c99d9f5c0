#pragma once

#include "platform/async/Ambient.h"
#include "platform/async/Lifetime.h"

#include <memory>

namespace Platform {

/// The machine's sound output. The game behaves the same with it, with a silent one and with none at all: sources keep
/// their own time and the device only follows them. Make it after the FrameLoop and before the World.
class AudioDevice final : public Ambient<AudioDevice>, public Owner {
public:
    /// It is also silent when the machine has no output.
    explicit AudioDevice(bool silent = false);
    ~AudioDevice();

    bool IsSilent() const { return native == nullptr; }

    /// Quiets everything, as it does by itself while the application is paused. Playback goes on.
    void SetMuted(bool value);

private:
    struct Native;

    void ApplyGain() const;

    std::unique_ptr<Native> native;
    bool muted = false;
};

} // namespace Platform
