/*
 * Takes one valid picture, changes a few words of its text and checks what the rules make of it.
 * SampleWith edits and parses the text, and the checks of lists need just the result and a table
 * of names. Checks of sight and the template also need a Painting, which Paint builds from the
 * picture, the room drawing and the installed props. The sample thus serves as shared, unchanging
 * data, and each test names its differences from it.
 */
#include "bake/art/PropSet.h"
#include "bake/art/SvgDocument.h"
#include "bake/pictures/PictureRules.h"
#include "bake/pictures/PictureTemplate.h"

#include <gmock/gmock.h>

namespace Bake::Pictures {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view Sample = R"(story: 1
episode: 2
room: room.svg
objects:
  - {id: 1, prop: owl, at: [1000, 400], size: 100}
  - {id: 2, prop: bell, at: [1600, 700], size: 60}
  - {id: 3, prop: mouse, at: [1300, 900], size: 40, after: bell}
secrets:
  - {id: 48, prop: key, at: [700, 500], size: 50}
sets:
  coin:
    - {id: 101, at: [800, 800], size: 30}
    - {id: 102, at: [900, 800], size: 30}
decor:
  - {prop: cactus, at: [200, 900], size: 90}
levels:
  - {mode: FindAll, set: coin}
clueLevels:
  - {mode: Hidden, secret: key, find: [bell, mouse]}
)";

// Bell and chime share a Russian name on purpose: two things that differ in other languages still
// clash.
constexpr const char* Names = R"(
things: {owl: [Owl, Búho, Сова], bell: [Bell, Campana, Звонок], mouse: [Mouse, Ratón, Мышь], key: [Key, Llave, Ключ],
         coin: [Coin, Moneda, Монета], chime: [Chime, Carillón, Звонок]}
sets: {coin: [Coins, Monedas, Монеты]})";

/// A grey room in even light, with a screen standing at its right and its own drawing of a cactus: a solid block.
constexpr std::string_view Room = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2600" height="1200">
    <symbol id="cactus" viewBox="0 0 10 20"><rect width="10" height="20"/></symbol>
    <g id="back"><rect width="2600" height="1200" fill="#888"/></g>
    <g id="front"><rect x="1500" y="600" width="200" height="200"/></g>
    <g id="light"><rect width="2600" height="1200" fill="#808080"/></g><g id="glow"/></svg>)";

using Edit = std::pair<std::string_view, std::string_view>;

// Replaces the first occurrence of each text, one edit after another. Text that is not found makes
// replace throw std::out_of_range, so an outdated edit cannot pass unnoticed.
Picture SampleWith(std::initializer_list<Edit> edits) {
    std::string text(Sample);
    for (const auto& [from, to] : edits) {
        text.replace(text.find(from), from.size(), to);
    }
    return ParsePicture(text, "a.yaml");
}

Painting Paint(const Picture& picture) {
    return {picture, Art::SvgDocument(Room, "room.svg"), Art::PropSet(Art::PropSet::InstalledFolder())};
}

TEST(PictureTest, ALevelShowsAllOtherObjectsAsDecoysButOnlyItsOwnSetAndSecret) {
    const Picture picture = SampleWith({});
    // The two listed finds, bell and mouse, become targets 2 and 3, which leaves the owl as a
    // decoy. The coins belong to a set and do not appear here.
    EXPECT_EQ(LevelInfoOf(picture, picture.clueLevels[0]), Platform::Json::parse(R"({"GameType": "Hidden", "Time": 39,
        "TargetObjects": ["2", "3"], "ConfusionObjects": ["1"], "SecretObjects": ["48"]})"));
    EXPECT_EQ(LevelInfoOf(picture, picture.levels[0]), Platform::Json::parse(R"({"GameType": "FindAll", "Time": 30,
        "TargetObjects": ["101", "102"], "ConfusionObjects": ["1", "2", "3"], "SecretObjects": [],
        "CustomData": "Story_1_Episode_2_Set_coin"})"));
}

TEST(PictureTest, AMisspeltMemberIsRefusedWithItsLine) {
    EXPECT_THAT([] { SampleWith({{"after:", "afer:"}}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("a.yaml:7: error: \"afer\"")));
}

TEST(PictureTest, FaultsInTheListsAreNamedWithTheirLines) {
    const NameTable names(Names);
    // The small sample already has these two faults, which is why the cases below look for theirs
    // with Contains.
    EXPECT_THAT(FaultsInLists(SampleWith({}), names), ElementsAre(HasSubstr("40 objects"), HasSubstr("three modes")));

    // A clash is reported at the later of the two entries: an owl named chime is accepted, and the
    // bell one line below gets the error.
    const std::pair<Edit, const char*> cases[] = {
        {{"id: 2,", "id: 1,"}, ":6: error: the id \"1\" is used twice"},
        {{"prop: owl,", "prop: owl, name: chime,"}, ":6: error: something else already answers to \"Звонок\""},
        {{"prop: owl,", "prop: coin,"}, ":12: error: something else already answers"},
        {{"prop: owl,", "prop: swan,"}, ":5: error: the table of names lacks \"swan\""},
        {{"prop: cactus", "prop: owl"}, ":15: error: decor must not look like"},
        {{"[bell, mouse]", "[mouse, bell]"}, ":19: error: \"mouse\" must be listed after \"bell\""},
        {{"[bell, mouse]", "[bell, bell]"}, ":19: error: \"bell\" is listed twice"},
        {{"[bell, mouse]", "[swan]"}, ":19: error: there is no object \"swan\""},
        {{"set: coin", "set: owl"}, ":17: error: the level has nothing to find"},
        {{"secret: key, ", ""}, ":19: error: a clue level needs"},
        {{"story: 1\nepisode: 2", "story: 0\nepisode: 0"}, ":19: error: the tutorial needs a Hidden level"},
    };
    for (const auto& [edit, fault] : cases) {
        EXPECT_THAT(FaultsInLists(SampleWith({edit}), names), Contains(HasSubstr(fault)));
    }
}

TEST(PictureTest, WhatAPlayerCouldNotSeeOrReachIsAFault) {
    // The bell goes behind the room's front screen, which spans 1500 to 1700 across and 600 to 800
    // down. The mouse and key stay inside the 2600 by 1200 room but leave the visible part. The
    // coin's foot at 370 is farther back than the owl's at 400, so the owl hides it.
    const Picture picture = SampleWith({{"size: 60", "size: 60, behind: true"},
                                        {"[1300, 900]", "[1300, 1100]"},
                                        {"[700, 500]", "[400, 500]"},
                                        {"[800, 800]", "[1000, 370]"}});
    EXPECT_THAT(FaultsInSight(picture, Paint(picture)),
                testing::UnorderedElementsAre(HasSubstr("bell is covered"), HasSubstr("mouse is off the screen"),
                                              HasSubstr("key is off the screen"), HasSubstr("coin is covered")));
}

TEST(PictureTest, OnlyDecorThatStandsNearerHidesAnObject) {
    const auto faultsWithCactusAt = [](std::string_view place) {
        const Picture picture = SampleWith({{"[200, 900], size: 90", place}});
        return FaultsInSight(picture, Paint(picture));
    };
    // The owl's foot is at 400. A cactus at 401 stands nearer and covers it, while one at 399
    // stands behind it and does no harm.
    EXPECT_THAT(faultsWithCactusAt("[1000, 401], size: 180"), ElementsAre(HasSubstr("owl is covered")));
    EXPECT_THAT(faultsWithCactusAt("[1000, 399], size: 180"), testing::IsEmpty());
}

TEST(PictureTest, ADifferenceMustShowOnHalfAScreen) {
    // The key stays at 700, which is near enough when a level has the whole screen. The mouse at
    // 1300, the middle of the room, passes in both modes.
    const Picture picture = SampleWith({{"mode: Hidden", "mode: Difference"}, {"[1600, 700]", "[1800, 700]"}});
    EXPECT_THAT(FaultsInSight(picture, Paint(picture)),
                testing::UnorderedElementsAre(HasSubstr("bell is too far"), HasSubstr("key is too far")));
}

TEST(PictureTest, AnObjectsTapShapeStandsWhereItIsDrawn) {
    const Picture picture = SampleWith({});
    // The owl is not the first child of the template, so its id is checked before anything is
    // measured.
    const Platform::Json owl = TemplateOf(picture, Paint(picture))["children"][1];

    ASSERT_EQ(owl["HiddenObjectView"]["id"], "1");
    const float height = owl["Collider"]["size"][1];
    // A hundred picture units make one world unit, counted from the room's middle at 1300, 600
    // with y upwards. Size 100 gives height 1, x is (1000 - 1300) / 100 = -3, and the foot is at
    // (600 - 400) / 100 = 2. The shape is placed by its centre, so half its height is taken off to
    // reach the foot.
    EXPECT_NEAR(height, 1, 0.05);
    EXPECT_NEAR(owl["at"][0].get<float>(), -3, 0.03);
    EXPECT_NEAR(owl["at"][1].get<float>() - height / 2, 2, 0.03);
}

} // namespace
} // namespace Bake::Pictures
