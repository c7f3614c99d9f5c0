#pragma once

#include "content/audio/AudioConfig.h"
#include "content/audio/IAudioController.h"
#include "platform/audio/AudioClip.h"

#include <map>

namespace Revizidur::AssetSystem {
class IAssetLoader;
}

namespace Revizidur::AudioSystem {

/// What the channels have in common: the switch and the volume, the table of clips, and the way from a request to a
/// playing unit.
class AudioControllerBase : public virtual IAudioController, public Owner {
public:
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    float Volume() const override;
    void SetVolume(float volume) override;
    const Observable<bool>& IsLoaded() const override { return isLoaded; }
    Task<> InitializeAsync() override;
    Task<PlayingSound> PlayAndGetSource(Sound sound, CancellationToken token = {}) override;

protected:
    /// The names by which a channel is known in the content, the preferences and the mixer.
    struct Channel {
        std::string_view label;
        std::string_view prefs;
        std::string_view volumePrefs;
        std::string_view mixerParameter;
    };

    AudioControllerBase(const Channel& channel, AssetSystem::IAssetLoader& assetLoader, AudioConfig audioConfig);

    const AudioConfig& Config() const { return audioConfig; }
    virtual FxSource& GetFxSource() = 0;
    /// Opens or shuts the channel in the mixer.
    virtual void OnStateChanged(bool enabled);

private:
    Task<AudioClipPtr> GetClip(std::string key, CancellationToken token);
    void SetLevel(float decibels) const;

    Channel channel;
    AssetSystem::IAssetLoader& assetLoader;
    AudioConfig audioConfig;
    Observable<bool> isLoaded;
    std::map<std::string, AudioClipPtr> soundDict;
};

} // namespace Revizidur::AudioSystem
