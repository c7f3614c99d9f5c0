/*
 * Renders the notes of a band to stereo samples with FluidSynth. Play sets up a synthesiser, gives
 * each voice a channel and a program, then walks a sorted list of events, producing sound up to
 * the frame of each event before applying it. The set-up and the event list number the voices
 * separately, so both must go through them in the same order for notes to reach the right
 * instrument.
 */
#include "bake/audio/Band.h"

#include <fluidsynth.h>

#include <mutex>
#include <random>

namespace Bake::Audio {

namespace {

constexpr int PanControl = 10;
constexpr int ReverbControl = 91;
constexpr int DrumChannel = 9;
constexpr double RingSeconds = 4;
constexpr int VelocitySpread = 9;

/// A key going down, or with no velocity coming up.
struct Event {
    // The order of the members is the order of sorting. At the same frame velocity 0 sorts first,
    // so a key is released before it is struck again; the other way round, the release would cut
    // off the new note.
    std::size_t frame;
    int velocity;
    int channel;
    int key;
    auto operator<=>(const Event&) const = default;
};

// Skips the channel that General MIDI keeps for drums: voice 8 gets channel 8, and voice 9 gets
// channel 10.
int ChannelOf(int voice) {
    return voice < DrumChannel ? voice : voice + 1;
}

std::vector<Event> ListEvents(const Band& band) {
    // A beat lasts 60 / tempo seconds, so beat 2 at tempo 120 falls at 1 second.
    const auto frameAt = [&band](double beats) { return Waveform::FrameAt(beats * 60 / band.tempo); };
    // Left at its default seed, so the same band is uneven in the same way each time.
    std::minstd_rand touch;
    std::vector<Event> events;
    for (int index = 0; const Voice& voice : band.voices) {
        const int channel = ChannelOf(index++);
        for (const Note& note : voice.notes) {
            // Varies the velocity by -4 to 4. The clamp starts at 1 because 0 would mean a
            // release.
            const int velocity = voice.velocity + static_cast<int>(touch() % VelocitySpread) - VelocitySpread / 2;
            events.push_back({frameAt(note.start), std::clamp(velocity, 1, 127), channel, note.key});
            events.push_back({frameAt(note.start + note.length * voice.hold), 0, channel, note.key});
        }
    }
    std::ranges::sort(events);
    return events;
}

auto MakeSettings(double reverb) {
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                 delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SampleRate);
    // Unpacks only the instruments that are played.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    // With the drum channel skipped, this leaves room for 31 voices; selecting a program for one
    // more fails.
    fluid_settings_setint(settings.get(), "synth.midi-channels", 32);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", reverb);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.3 + 0.5 * reverb);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    return settings;
}

} // namespace

Waveform Band::Play(const std::filesystem::path& soundFont) const {
    // FluidSynth sets itself up, and shares its samples between synthesisers, without a lock of its own.
    static std::mutex settingUp;
    std::unique_lock lock(settingUp);
    const auto settings = MakeSettings(reverb);
    // Declared after the settings so that it is deleted before them, as FluidSynth requires.
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    const int font = fluid_synth_sfload(synth.get(), soundFont.c_str(), 0);
    if (font == FLUID_FAILED) {
        throw std::runtime_error("cannot load the sound font " + soundFont.string());
    }
    for (int index = 0; const Voice& voice : voices) {
        const int channel = ChannelOf(index++);
        if (fluid_synth_program_select(synth.get(), channel, font, 0, voice.program) == FLUID_FAILED) {
            throw std::runtime_error("there is no program " + std::to_string(voice.program) +
                                     ", or no channel left for it");
        }
        // Maps -1, 0 and 1 to 1, 64 and 127.
        fluid_synth_cc(synth.get(), channel, PanControl, 64 + static_cast<int>(63 * voice.pan));
        fluid_synth_cc(synth.get(), channel, ReverbControl, 80);
    }
    lock.unlock();

    Waveform wave;
    std::size_t written = 0;
    const auto playUntil = [&](std::size_t frame) {
        void* out = wave.Range(written, frame - written).data();
        // Both channels go into one buffer, left at offset 0 and right at 1, each with a stride of
        // 2. This relies on a frame being two floats side by side.
        fluid_synth_write_float(synth.get(), static_cast<int>(frame - written), out, 0, 2, out, 1, 2);
        written = frame;
    };
    for (const Event& event : ListEvents(*this)) {
        playUntil(event.frame);
        // FluidSynth takes a velocity of 0 as the key coming up, so one call serves both kinds of
        // event.
        fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    playUntil(written + Waveform::FrameAt(RingSeconds));
    return wave;
}

} // namespace Bake::Audio
