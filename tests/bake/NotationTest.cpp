/*
 * Checks how written notes become timed pitches and which slips are refused.
 */
#include "bake/audio/Notation.h"

#include <gmock/gmock.h>

using namespace Bake::Audio;

TEST(NotationTest, ReadsPitchesChordTonesRestsAndLengths) {
    Notation notation(3);
    notation.Write("C4:0.5 F#4+Bb2 r:2 |");
    notation.Write("2", Notation::ReadChord("A2 E3"));
    // Lengths carry over: F# and Bb share 0.5, the rest fills beats 1 to 3, and "2" picks E3, the
    // chord's second tone, with the rest's length of 2.
    EXPECT_THAT(notation.Notes(),
                testing::ElementsAre(Note{0, 0.5, 60}, Note{0.5, 0.5, 66}, Note{0.5, 0.5, 46}, Note{3, 2, 52}));
}

TEST(NotationTest, RefusesSlipsOfThePen) {
    for (const char* text : {"H4", "C4:0", "C4:long", "C4 D4 |", "1"}) {
        EXPECT_THROW(Notation(3).Write(text), std::runtime_error) << text;
    }
}
