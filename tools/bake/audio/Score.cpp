/*
 * Reads a YAML score into a band and a list of grains, and renders both into one wave. The
 * constructor does the reading, so Render works without the YAML. The band plays first and the
 * grains are laid over it; the wave is then wrapped or trimmed, and brought to its loudness last
 * so that this applies to the finished sound. The random generators here have fixed seeds, so an
 * unchanged score draws the same numbers each time.
 */
#include "bake/audio/Score.h"

#include "bake/pipeline/YamlMembers.h"

#include <sstream>

namespace Bake::Audio {

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr float DefaultLoudness = -20;

void AllowOnly(const Import& import, const YAML::Node& node, Members keys) {
    // Failing at the unknown key itself makes a misspelt setting an error at its own place, where
    // it would otherwise be silently ignored.
    if (const std::optional<YAML::Node> unknown = UnknownMember(node, {keys})) {
        import.Fail(*unknown, "\"" + unknown->Scalar() + "\" means nothing here");
    }
}

/// A text, or a list of texts run together.
std::string Joined(const YAML::Node& node) {
    if (!node.IsSequence()) {
        return node.as<std::string>();
    }
    std::string text;
    for (const YAML::Node& part : node) {
        // Lists may nest. The space keeps the last word of one part from running into the first of
        // the next.
        text += Joined(part) + ' ';
    }
    return text;
}

/// Plays the voice's figure once over each chord of its harmony.
void WriteAccompaniment(Notation& notation, const YAML::Node& voice, const YAML::Node& chords) {
    std::istringstream names(Joined(voice["harmony"]));
    for (std::string name; names >> name;) {
        if (!chords[name]) {
            throw std::runtime_error("there is no chord " + name);
        }
        // The notation keeps its position between chords, so with a figure of 4 beats the second
        // chord starts at beat 4.
        notation.Write(Joined(voice["figure"]), Notation::ReadChord(Joined(chords[name])));
    }
}

Grain ReadGrain(const YAML::Node& node) {
    Grain grain{.noise = node["noise"].IsDefined()};
    const YAML::Node pitch = node[grain.noise ? "noise" : "tone"];
    // A single number serves as both ends, which gives a steady pitch; a list gives the start and
    // the end of the glide.
    grain.fromPitch = (pitch.IsSequence() ? pitch[0] : pitch).as<double>();
    grain.toPitch = (pitch.IsSequence() ? pitch[1] : pitch).as<double>();
    if (const YAML::Node wobble = node["wobble"]) {
        grain.wobbleRate = wobble[0].as<double>();
        grain.wobbleDepth = wobble[1].as<double>();
    }
    ReadOptional(node["resonance"], grain.resonance);
    ReadOptional(node["at"], grain.start);
    ReadOptional(node["length"], grain.length);
    ReadOptional(node["attack"], grain.attack);
    ReadOptional(node["decay"], grain.decay);
    ReadOptional(node["gain"], grain.gain);
    ReadOptional(node["pan"], grain.pan);
    return grain;
}

} // namespace

Score::Score(Import& import) : loudness(DefaultLoudness) {
    const YAML::Node& root = import.Yaml();
    AllowOnly(
        import, root,
        {"key", "labels", "tempo", "beats", "reverb", "loop", "loudness", "chords", "phrases", "voices", "grains"});
    ReadOptional(root["tempo"], band.tempo);
    ReadOptional(root["reverb"], band.reverb);
    ReadOptional(root["loop"], loop);
    ReadOptional(root["loudness"], loudness);
    for (const YAML::Node& voice : root["voices"]) {
        ReadVoice(import, voice);
    }
    for (const YAML::Node& heap : root["grains"]) {
        ReadGrains(import, heap);
    }
}

Waveform Score::Render() const {
    Waveform wave;
    if (!band.voices.empty()) {
        wave = band.Play(SoundFont);
        // Brings the band to a peak of 1, so that the gain of a grain is relative to it: 0.5 peaks
        // at half the band's height. A silent band is left alone to avoid dividing by 0.
        wave.Amplify(wave.Peak() > 0 ? 1 / wave.Peak() : 1);
    }
    // One generator runs through all the grains, so that two alike do not get the same noise.
    std::minstd_rand random;
    for (const Grain& grain : grains) {
        grain.AddTo(wave, random);
    }
    if (wave.Peak() == 0) {
        throw std::runtime_error("the score makes no sound");
    }
    if (loop > 0) {
        wave.Wrap(loop);
    } else {
        wave.TrimEnd();
    }
    wave.Normalize(loudness);
    return wave;
}

void Score::ReadVoice(Import& import, const YAML::Node& node) {
    AllowOnly(import, node, {"program", "velocity", "pan", "hold", "transpose", "bar", "notes", "harmony", "figure"});
    const auto beatsPerBar = import.Yaml()["beats"].as<double>(4);
    Notation notation(beatsPerBar);
    try {
        // One notation writes both, so in a voice with a harmony and notes, the notes begin where
        // the harmony ends.
        if (node["harmony"]) {
            WriteAccompaniment(notation, node, import.Yaml()["chords"]);
        }
        if (node["notes"]) {
            notation.Write(Joined(node["notes"]));
        }
    } catch (const std::runtime_error& fault) {
        import.Fail(node, fault.what());
    }

    Voice& voice = band.voices.emplace_back(Voice{.program = node["program"].as<int>(), .notes = notation.Notes()});
    ReadOptional(node["velocity"], voice.velocity);
    ReadOptional(node["pan"], voice.pan);
    ReadOptional(node["hold"], voice.hold);
    // Bars count from 1: bar 3 with 4 beats to a bar delays the voice by 8 beats.
    const double delay = (node["bar"].as<double>(1) - 1) * beatsPerBar;
    const int transposition = node["transpose"].as<int>(0);
    for (Note& note : voice.notes) {
        note.start += delay;
        // Applied to finished keys, so tones taken from chords move along with written pitches.
        note.key += transposition;
    }
}

void Score::ReadGrains(Import& import, const YAML::Node& node) {
    AllowOnly(import, node,
              {"noise", "tone", "resonance", "wobble", "at", "length", "attack", "decay", "gain", "pan", "count",
               "every", "scatter", "vary"});
    const Grain model = ReadGrain(node);
    const auto every = node["every"].as<double>(0);
    const auto scatter = node["scatter"].as<double>(0);
    const auto vary = node["vary"].as<double>(0);
    const int count = node["count"].as<int>(1);

    // Seeded with the number of grains before this heap, so that heaps differ from one another but
    // repeat from run to run. Changing the count of an earlier heap therefore changes the later
    // ones too.
    std::mt19937 random(static_cast<unsigned>(grains.size()));
    const auto fraction = [&random] { return static_cast<double>(random()) / std::mt19937::max(); };
    for (int index = 0; index < count; ++index) {
        Grain& grain = grains.emplace_back(model);
        // With every 0.5 and scatter 0.2, the third grain starts 1 to 1.2 seconds after the
        // model's start. The draws from here on come in a fixed order, and swapping them would
        // alter existing sounds.
        grain.start += index * every + fraction() * scatter;
        // Here `vary` is in octaves: 1 ranges from half the pitch to double. Both ends of the
        // glide get the same factor, so its interval is kept.
        const double detune = std::exp2(vary * (2 * fraction() - 1));
        grain.fromPitch *= detune;
        grain.toPitch *= detune;
        // Only ever turns a grain down when `vary` is from 0 to 1: 0.3 leaves 70 to 100 percent of
        // the gain.
        grain.gain *= 1 - vary * fraction();
        grain.pan += vary * (2 * fraction() - 1);
    }
}

} // namespace Bake::Audio
