/*
 * Plays short clips through the sound and music controllers while RunFor moves time on, then
 * checks positions, gains and the pool. SetUp opens the content, builds both controllers on their
 * own nodes and waits until they are initialised, after which a sound can start at once. The last
 * test instead installs the game's own audio in a service container and checks its clips and
 * analytics.
 */
#include "bake/audio/Waveform.h"
#include "content/audio/AudioInstaller.h"
#include "content/audio/ReportingChannel.h"
#include "content/audio/SoundController3d.h"
#include "content/audio/Sounds.h"
#include "support/ContentTest.h"
#include "support/SampleContent.h"
#include "support/ServicesTest.h"

namespace {

using namespace Com::Pelvanto::Nyra;
using namespace Platform;
using namespace Revizidur::AudioSystem;
using testing::ElementsAre;

/// Every clip is a second long, and there is a second between two tracks.
class AudioControllersTest : public Testing::ContentTest {
protected:
    void SetUp() override {
        Bake::Audio::Waveform second;
        second.Wrap(1);
        for (const auto& [name, label] :
             {std::pair("Tap", "sound"), {"A", "music"}, {"B", "music"}, {"Late", "other"}}) {
            // "Late" has neither of the two labels used for sounds and music, which sets it apart
            // from the clips the other tests play.
            content.Add(name, AssetType::Audio, {.blobs = {second.Encode()}}, {label});
        }
        OpenContent(content.Places());
        sounds.emplace(FxSourceFactory(pool), Assets(), config);
        music.emplace(FxSourceFactory(musicParent), Assets(), config);
        Await(WhenAll(sounds->InitializeAsync(), music->InitializeAsync()));
    }

    PlayingSound Play(Sound sound, CancellationToken token = {}) {
        // Takes the result without waiting, so the clip must be ready by the time a test calls
        // this.
        return sounds->PlayAndGetSource(std::move(sound), std::move(token)).Result();
    }

    AudioSource& MusicSource() { return *musicParent.GetInChildren<AudioSource>(true); }
    // An empty name means silence, including the gap between two tracks.
    std::string Track() { return MusicSource().IsPlaying() ? MusicSource().Clip()->Name() : ""; }

    Testing::SampleContent content;
    AudioConfig config{{.musicGap = 1}, std::make_shared<AudioMixer>()};
    Node& pool = world.Persistent().AddChild("Pool");
    Node& musicParent = world.Persistent().AddChild("Music");
    // Optional because they need the opened content. Declared after the content and nodes, they
    // are destroyed before them.
    std::optional<SoundController3d> sounds;
    std::optional<MusicController> music;
};

TEST_F(AudioControllersTest, PoolGrowsInABurstAndIsReusedEvenWhileTimeStandsStill) {
    // The sounds must end and return to the pool even at time scale 0, so their length is not
    // measured in scaled time.
    loop.SetTimeScale(0);
    for (int burst = 0; burst < 2; ++burst) {
        for (int count = 0; count < 9; ++count) {
            sounds->PlaySound({"Tap"});
        }
        EXPECT_EQ(pool.GetAllInChildren<FxSource>().size(), 9U);
        RunFor(1.1);
        EXPECT_THAT(pool.GetAllInChildren<FxSource>(), ElementsAre());
        // The units are still there but no longer found as active. The second burst ends with nine
        // again, so it reused them and made no new ones.
        EXPECT_EQ(pool.ChildCount(), 9);
    }
}

TEST_F(AudioControllersTest, AnOldTokenOrHandleCannotStopTheNextSoundOnTheUnit) {
    const CancellationSource first;
    const PlayingSound old = Play({"Tap"}, first.Token());
    const FxSource* unit = old.Source();
    RunFor(1.1);

    const CancellationSource second;
    const PlayingSound next = Play({"Tap", true}, second.Token());
    // The unit now plays another sound. The first token and handle belong to the finished one and
    // must have no effect, while the second token still stops its own.
    first.Cancel();
    old.Stop();
    EXPECT_EQ(next.Source(), unit);
    second.Cancel();
    EXPECT_FALSE(next);
}

TEST_F(AudioControllersTest, PausingDoesNotShortenASoundThatStartsLateInItsClip) {
    const PlayingSound sound = Play({"Tap", false, 1, 0.4F, Sound::WholeClip, 0.9F});
    RunFor(0.2);
    sound.Pause(true);
    RunFor(3);
    sound.Pause(false);
    RunFor(0.25);
    ASSERT_TRUE(sound);
    // Starting at 0.4, the sound has played for 0.2 and 0.25 seconds, which makes 0.85. The three
    // paused seconds count for nothing.
    EXPECT_NEAR(sound.Source()->Source().Time(), 0.85, 0.01);
    RunFor(0.1);
    EXPECT_FALSE(sound);
}

TEST_F(AudioControllersTest, APartOfAClipLoopsAndReportsEachRound) {
    const PlayingSound sound = Play({"Tap", true, 1, 0.2F, 0.3F});
    int rounds = 0;
    sound.Source()->OnFinished().Subscribe(*this, [&] { ++rounds; });
    RunFor(1.1);
    // Rounds of 0.3 seconds end at 0.3, 0.6 and 0.9. The remaining 0.2 puts the position near 0.4,
    // counted from the start of the part at 0.2.
    EXPECT_EQ(rounds, 3);
    EXPECT_NEAR(sound.Source()->Source().Time(), 0.35, 0.06);
}

TEST_F(AudioControllersTest, APositionalSoundComesBackToThePool) {
    Node& door = world.Scene().AddChild("Door");
    sounds->PlaySound({"Tap"}, door);
    // While it plays, the unit hangs under the door, and it must move back when done or the pool
    // would shrink.
    EXPECT_EQ(door.ChildCount(), 1);
    RunFor(1.1);
    EXPECT_EQ(pool.ChildCount(), 8);
}

TEST_F(AudioControllersTest, SwitchAndVolumeAreStoredAndReachWhatIsSounding) {
    const AudioSource& source = Play({"Tap", true, 0.5F}).Source()->Source();
    sounds->SetVolume(0.5F);
    // The sound's own volume and the controller's multiply: 0.5 * 0.5 = 0.25. The handle is
    // already gone, which does not stop the sound.
    EXPECT_NEAR(source.Gain(), 0.25, 1e-4);
    sounds->SetVolume(0);
    // Zero is stored as a small positive volume, so 0.0001 is the lowest value found in the
    // preferences.
    EXPECT_FLOAT_EQ(preferences.GetFloat("soundVolume"), 0.0001F);

    sounds->SetEnabled(false);
    // The default of 1 makes this fail if nothing was stored.
    EXPECT_EQ(preferences.GetInt("enableSound", 1), 0);
    EXPECT_EQ(source.Gain(), 0);
    EXPECT_FALSE(Play({"Tap"}));
    EXPECT_TRUE(music->Enabled());
}

TEST_F(AudioControllersTest, MusicGoesRoundWithGapsAndDoesNotRestartTheSameTrack) {
    music->PlayMusic(true, {{"A"}, {"B"}});
    RunFor(0.5);
    music->PlayMusic(true, {{"A"}, {"B"}});
    // Asking for the list that is already playing leaves the track at 0.5 seconds.
    EXPECT_NEAR(MusicSource().Time(), 0.5, 0.01);

    std::vector<std::string> heard;
    for (int second = 0; second < 5; ++second) {
        heard.push_back(Track());
        RunFor(1);
    }
    // Heard at 0.5, 1.5, 2.5, 3.5 and 4.5 seconds: a second of music and a second of gap
    // alternate, and the list starts over.
    EXPECT_THAT(heard, ElementsAre("A", "", "B", "", "A"));
}

TEST_F(AudioControllersTest, StoppingOrReplacingTheMusicCancelsWhatWasPending) {
    music->PlayMusic(true, {{"A"}, {"B"}});
    RunFor(1.5);
    music->PlayMusic(true, {{"A"}, {"B"}});
    RunFor(0.9);
    // The call came in the gap, so the list begins again with A. The first list's B was due after
    // 0.5 seconds and would be heard here if it were still pending.
    EXPECT_EQ(Track(), "A");

    RunFor(0.6);
    music->StopMusic();
    RunFor(1);
    EXPECT_EQ(Track(), "");

    music->PlayMusic(true, {{"Late"}});
    // Stopped right after the request, before any frame has run, so a clip that arrives later must
    // not start.
    music->StopMusic();
    RunFor(0.5);
    EXPECT_EQ(Track(), "");
}

TEST_F(AudioControllersTest, MusicAskedForWhileOffStartsWhenSwitchedOn) {
    music->SetEnabled(false);
    music->PlayMusic(false, {{"B"}});
    EXPECT_EQ(Track(), "");
    music->SetEnabled(true);
    // The request made while music was off is remembered and starts at once, without another call.
    EXPECT_EQ(Track(), "B");
    EXPECT_EQ(MusicSource().Gain(), 1);
}

using InstalledAudioTest = Testing::ServicesTest;

TEST_F(InstalledAudioTest, PlaysTheGamesOwnClipsAndReportsTheSwitches) {
    World world(run->container);
    Revizidur::AssetSystem::AssetSystemInstaller::Install(run->container);
    AudioSystem::AudioInstaller::Install(run->container);
    Start();
    EXPECT_THAT(Calls("analytics", "Music"), ElementsAre(Json{{"BoolValue", "True"}}));
    Get<IMusicController>().SetEnabled(false);
    EXPECT_THAT(Calls("analytics", "Music"), ElementsAre(Json{{"BoolValue", "False"}}));

    for (const Economy::CurrencyType currency : EnumValues<Economy::CurrencyType>()) {
        // Currencies without a sound are passed over, but a name that is given must lead to a clip
        // that plays.
        if (const auto name = SoundSystem::Sounds::GetCurrencySound(currency)) {
            EXPECT_TRUE(Await(Get<ISoundController2d>().PlayAndGetSource(*name))) << *name;
        }
    }
    // The world is a local that outlives the container, so its nodes are cleared while the
    // services they use still exist.
    world.Clear();
    run.reset();
}

} // namespace
