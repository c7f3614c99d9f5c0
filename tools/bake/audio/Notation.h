#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Bake::Audio {

/// Times are in beats, and keys are MIDI's: 60 is C4.
struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
    bool operator==(const Note&) const = default;
};

/// Writes down one voice from text such as "E4:1 A4 C5+E5:0.5 r | ...": pitches joined by "+", or "r" for a rest,
/// with a length in beats that holds until the next is given. A number in place of a pitch is that tone of the chord.
class Notation {
public:
    explicit Notation(double beatsPerBar) : beatsPerBar(beatsPerBar) {}

    /// Reads pitches such as "A2 E3 C#4 Bb4".
    static std::vector<int> ReadChord(const std::string& text);

    /// Goes on from where the last text ended. Throws at a word that it cannot read and at a misplaced bar line.
    void Write(const std::string& text, const std::vector<int>& chord = {});
    const std::vector<Note>& Notes() const { return notes; }

private:
    void WriteWord(const std::string& word, const std::vector<int>& chord);

    double beatsPerBar;
    double position = 0;
    double length = 1;
    std::vector<Note> notes;
};

} // namespace Bake::Audio
