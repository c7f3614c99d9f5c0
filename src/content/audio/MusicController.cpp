/*
 * Plays a list of tracks one after another on a single unit that lasts as long as the controller.
 * ChangeMusic picks a track and starts it; its end comes back through OnMusicFinished, which waits
 * out the gap and calls ChangeMusic again. The token of currentTrack covers both the play and the
 * gap, so StopMusic ends whichever is under way.
 */
#include "content/audio/MusicController.h"

#include "platform/async/Wait.h"
#include "platform/math/Random.h"

namespace Revizidur::AudioSystem {

MusicController::MusicController(const FxSourceFactory& musicSourceFactory, AssetSystem::IAssetLoader& assetLoader,
                                 const AudioConfig& audioConfig)
    : AudioControllerBase(Music, assetLoader, audioConfig), musicSource(musicSourceFactory.Create()) {
    musicSource->OnFinished().Subscribe(*this, [this] { OnMusicFinished().Forget(); });
}

void MusicController::PlayMusic(bool inOrder, std::vector<Sound> tracks) {
    sequential = inOrder;
    musics = std::move(tracks);
    // ChangeMusic adds one before it reads the list, so -1 makes an ordered list start at 0.
    musicIndex = -1;
    ChangeMusic();
}

void MusicController::PauseMusic(bool pause) {
    musicSource->Pause(pause);
}

void MusicController::StopMusic() {
    currentTrack.Restart();
    musicSource->Stop();
}

void MusicController::OnStateChanged(bool enabled) {
    musicSource->SetActive(enabled);
    if (enabled) {
        // SetEnabled has stored the switch by now, so PlayAndGetSource sees the channel as on and
        // lets the track start.
        ChangeMusic();
    }
    AudioControllerBase::OnStateChanged(enabled);
}

Task<> MusicController::OnMusicFinished() {
    musicSource->Stop();
    if (const float gap = Config().musicConfig.musicGap; gap > 0) {
        co_await Delay(gap, Clock::Scaled, currentTrack.Token());
    }
    ChangeMusic();
}

void MusicController::ChangeMusic() {
    if (musics.empty()) {
        return;
    }
    const int count = static_cast<int>(musics.size());
    // In order, the index wraps: with 3 tracks, 2 is followed by 0. At random, the last track is
    // not excluded and may come up again.
    musicIndex = sequential ? (musicIndex + 1) % count : Random::Get().Range(0, count);
    // A copy, so that the flags changed below stay as they were in the list.
    Sound track = musics[musicIndex];

    const AudioSource& source = musicSource->Source();
    if (source.IsPlaying() && source.Clip()->Name() == track.name) {
        return;
    }
    // Must come before the token is taken below, because it restarts currentTrack and the new play
    // has to hang on the new token.
    StopMusic();
    // The list does the repeating and OnMusicFinished the stopping, so both flags are off whatever
    // the caller has set.
    track.loop = false;
    track.autoDespawn = false;
    PlaySound(std::move(track), currentTrack.Token());
}

} // namespace Revizidur::AudioSystem
