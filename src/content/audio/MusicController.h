#pragma once

#include "content/audio/AudioControllerBase.h"
#include "content/audio/FxSourceFactory.h"
#include "content/audio/IMusicController.h"

namespace Revizidur::AudioSystem {

/// Plays a list of tracks on its one unit, with a silence between them.
class MusicController : public AudioControllerBase, public IMusicController {
public:
    MusicController(const FxSourceFactory& musicSourceFactory, AssetSystem::IAssetLoader& assetLoader,
                    const AudioConfig& audioConfig);

    void PlayMusic(bool inOrder, std::vector<Sound> tracks) override;
    void PauseMusic(bool pause) override;
    void StopMusic() override;

protected:
    void OnStateChanged(bool enabled) override;

private:
    static constexpr Channel Music{"music", "enableMusic", "musicVolume", "MusicVolume"};

    FxSource& GetFxSource() override { return *musicSource; }
    Task<> OnMusicFinished();
    void ChangeMusic();

    Ref<FxSource> musicSource;
    std::vector<Sound> musics;
    int musicIndex = -1;
    bool sequential = false;
    /// Covers the loading of the current track, its play and the silence after it.
    CancellationSource currentTrack;
};

} // namespace Revizidur::AudioSystem
