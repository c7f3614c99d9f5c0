/*
 * Checks how a list of spoken lines becomes a dialog with a left and a right side, and that faults
 * name the line they come from. Lines builds the input in the form ReadDialog takes, with a
 * made-up source mark on each entry.
 */
#include "bake/stories/Script.h"

#include "bake/pipeline/SourceError.h"

#include <gmock/gmock.h>

using namespace Bake;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

Json Lines(std::initializer_list<std::string> portraits) {
    Json lines = Json::array();
    for (const std::string& who : portraits) {
        // Taken before the entry is added, so the first one is marked "case.yaml:1".
        const std::string source = "case.yaml:" + std::to_string(lines.size() + 1);
        lines.push_back({{"who", who}, {"en", "Hello"}, {"es", "Hola"}, {"ru", "Привет"}, {"$source", source}});
    }
    return lines;
}

TEST(ScriptTest, NyraStandsOnTheLeftAndAPortraitChangesOnlyWithItsOwnLine) {
    const Json dialog = Script::ReadDialog(Lines({"Parrot", "MissNyra.sly", "Arthur", "MissNyra.sly"}));

    EXPECT_EQ(dialog["IsLeftStarting"], false);
    EXPECT_EQ(dialog["LeftCharacter"], "MissNyra.sly");
    // The right side has one portrait per line. While Nyra speaks, the previous one is repeated,
    // so Parrot stays through the second line and Arthur through the fourth.
    EXPECT_EQ(dialog["RightCharacter"], Json({"Parrot", "Parrot", "Arthur", "Arthur"}));
    EXPECT_EQ(dialog["Count"], 4);
    EXPECT_EQ(dialog["LocalizedTexts"]["es"].size(), 4);
}

TEST(ScriptTest, AFaultyDialogIsReportedWithItsLine) {
    Json untranslated = Lines({"Arthur", "Ling"});
    // Marks the second line as the one at fault by taking away its Russian text.
    untranslated[1].erase("ru");
    const std::pair<Json, const char*> cases[] = {{Lines({"Arthur"}), "case.yaml:1"},
                                                  {Lines({"Ling", "Arthur", "Arthur.sad"}), "case.yaml:3"},
                                                  {untranslated, "case.yaml:2"}};
    for (const auto& [lines, where] : cases) {
        EXPECT_THAT([&] { Script::ReadDialog(lines); }, ThrowsMessage<SourceError>(HasSubstr(where)));
    }
}

} // namespace
