/*
 * Turns note text into timed keys. Write splits the text at white space and WriteWord reads the
 * pitches of each word and moves `position` on. Position and length carry over between words and
 * calls, so texts must be written in playing order.
 */
#include "bake/audio/Notation.h"

#include <fmt/format.h>

#include <cmath>
#include <regex>
#include <sstream>

namespace Bake::Audio {

namespace {

constexpr int Octave = 12;
// The index of a letter is its number of semitones above C, with spaces for the black keys: E is
// at 4 and F at 5.
constexpr std::string_view Scale = "C D EF G A B";
constexpr double Tolerance = 0.01;

int ReadPitch(const std::string& word, const std::vector<int>& chord) {
    static const std::regex pitch("([A-G])([#b]?)([0-8])");
    if (std::smatch parts; std::regex_match(word, parts, pitch)) {
        const int accidental = (parts[2] == "#" ? 1 : 0) - (parts[2] == "b" ? 1 : 0);
        // A4 gives (4 + 1) * 12 + 9 = 69.
        return (std::stoi(parts[3]) + 1) * Octave + static_cast<int>(Scale.find(parts.str(1))) + accidental;
    }
    // Chord tones count from 1. ReadChord passes an empty chord, so numbers are refused there.
    if (word.size() == 1 && word[0] >= '1' && word[0] - '1' < std::ssize(chord)) {
        return chord[word[0] - '1'];
    }
    throw std::runtime_error(fmt::format("\"{}\" is neither a pitch nor a tone of the chord", word));
}

} // namespace

std::vector<int> Notation::ReadChord(const std::string& text) {
    std::vector<int> keys;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        keys.push_back(ReadPitch(word, {}));
    }
    return keys;
}

void Notation::Write(const std::string& text, const std::vector<int>& chord) {
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // The remainder is taken from the nearest bar line, so rounding errors pass on either
        // side: beat 3.999 of 4 is off by only -0.001.
        if (word != "|") {
            WriteWord(word, chord);
        } else if (std::abs(std::remainder(position, beatsPerBar)) > Tolerance) {
            throw std::runtime_error(fmt::format("the bar line after beat {} is not at the end of a bar", position));
        }
    }
}

void Notation::WriteWord(const std::string& word, const std::vector<int>& chord) {
    const std::size_t colon = word.find(':');
    // Reads straight into the member, which is how a length holds for the words after it.
    if (colon != std::string::npos && (!(std::istringstream(word.substr(colon + 1)) >> length) || length <= 0)) {
        throw std::runtime_error(fmt::format("\"{}\" has no length above 0", word));
    }
    std::istringstream pitches(word.substr(0, colon));
    for (std::string pitch; std::getline(pitches, pitch, '+');) {
        if (pitch != "r") {
            notes.push_back({position, length, ReadPitch(pitch, chord)});
        }
    }
    position += length;
}

} // namespace Bake::Audio
