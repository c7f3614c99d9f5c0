/*
 * Runs one channel of sound: it stores the switch and volume in the preferences, sets levels in
 * the mixer and turns a request into a playing unit. Clips come from a table that InitializeAsync
 * fills by label and GetClip extends on demand. The derived class supplies the unit through
 * GetFxSource.
 */
#include "content/audio/AudioControllerBase.h"

#include "content/assets/IAssetLoader.h"
#include "content/audio/FxSource.h"
#include "platform/async/Wait.h"
#include "platform/storage/Preferences.h"

namespace Revizidur::AudioSystem {
namespace {

/// As quiet as the mixer's silence.
constexpr float LowestVolume = 0.0001F;

} // namespace

AudioControllerBase::AudioControllerBase(const Channel& channel, AssetSystem::IAssetLoader& assetLoader,
                                         AudioConfig audioConfig)
    : channel(channel), assetLoader(assetLoader), audioConfig(std::move(audioConfig)) {}

bool AudioControllerBase::Enabled() const {
    // A channel with nothing stored counts as on; a stored value other than 1 reads as off.
    return Preferences::Get().GetInt(channel.prefs, 1) == 1;
}

void AudioControllerBase::SetEnabled(bool enabled) {
    Preferences::Get().SetInt(channel.prefs, enabled ? 1 : 0);
    OnStateChanged(enabled);
}

float AudioControllerBase::Volume() const {
    return Preferences::Get().GetFloat(channel.volumePrefs, 1);
}

void AudioControllerBase::SetVolume(float volume) {
    // The floor keeps the logarithm finite: 0 becomes 0.0001, which gives -80 decibels, while 1
    // gives 0. Volume() then returns the raised value, not the 0 that was asked for.
    volume = std::max(LowestVolume, volume);
    Preferences::Get().SetFloat(channel.volumePrefs, volume);
    SetLevel(20 * std::log10(volume));
}

Task<> AudioControllerBase::InitializeAsync() {
    try {
        co_await Yield(Phase::LastPostLateUpdate);
        for (const AudioClipPtr& clip : co_await assetLoader.LoadAssets<AudioClip>(channel.label)) {
            // Filed under the clip's own name, so a request finds a preloaded clip only if
            // Sound::name matches it. Of two clips with one name the later stays.
            soundDict[clip->Name()] = clip;
        }
    } catch (...) {
        isLoaded.SetAndNotify(true);
        throw;
    }
    isLoaded.SetAndNotify(true);
}

Task<PlayingSound> AudioControllerBase::PlayAndGetSource(Sound sound, CancellationToken token) {
    if (!Enabled()) {
        co_return {};
    }
    AudioClipPtr clip = co_await GetClip(sound.name, token);
    // Asked again, because the channel may have been switched off or the token cancelled while the
    // clip was loading.
    if (!clip || !Enabled() || token.IsCancelled()) {
        co_return {};
    }
    FxSource& source = GetFxSource();
    // Routed to the channel's mixer parameter before it starts, so that no part of the sound
    // bypasses the channel's level.
    source.Source().SetOutput(audioConfig.audioMixer, channel.mixerParameter);
    source.Play(std::move(sound), std::move(clip), token);
    co_return PlayingSound(source);
}

void AudioControllerBase::OnStateChanged(bool enabled) {
    SetLevel(enabled ? 0 : AudioMixer::Silence);
}

Task<AudioClipPtr> AudioControllerBase::GetClip(std::string key, CancellationToken token) {
    if (const auto found = soundDict.find(key); found != soundDict.end()) {
        co_return found->second;
    }
    AudioClipPtr clip = co_await assetLoader.LoadAsset<AudioClip>(key, token);
    // A null clip is not filed, so the next request for this key asks the loader again.
    if (clip) {
        soundDict[key] = clip;
    }
    co_return clip;
}

void AudioControllerBase::SetLevel(float decibels) const {
    if (audioConfig.audioMixer) {
        audioConfig.audioMixer->SetDecibels(channel.mixerParameter, decibels);
    }
}

} // namespace Revizidur::AudioSystem
