/*
 * Tests how SVG art is parsed and drawn, and how sprites are trimmed and packed. The ArtTest cases
 * write their files into a temporary folder, parse a document and check single pixels or the
 * bounds of what was drawn. The atlas cases build rasters in memory and need no fixture.
 */
#include "bake/art/PropSet.h"
#include "bake/art/SvgDocument.h"
#include "bake/atlas/AtlasPacker.h"
#include "platform/assets/SpriteSheet.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace Bake;
using namespace Bake::Art;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr Pixel Red{.red = 255, .alpha = 255};
constexpr Pixel Blue{.blue = 255, .alpha = 255};

// The props member is built before the constructor's body writes icons.json, so a PropSet must not
// need that file until a prop is asked for. The folder is declared first because props takes its
// path.
class ArtTest : public testing::Test {
protected:
    ArtTest() {
        std::ofstream(folder / "icons.json")
            << R"({"icons": {"brick": {"body": "<rect width='32' height='32' fill='red'/>"}}})";
    }

    SvgDocument Parse(std::string_view text) const { return {text, folder / "art.svg"}; }

    Testing::TemporaryFolder folder;
    PropSet props{folder.Path()};
};

// Both files define "paint", red in the library and blue in the sheet, and the library's tile must
// come out blue. The tile is 4 by 4 at x = 4, so a scale of 2 puts it at x = 8 with a size of 8 by
// 8.
TEST_F(ArtTest, SheetsDrawWithIncludedDefinitionsAndOwnIdsWin) {
    std::ofstream(folder / "library.svg") << R"svg(<svg><linearGradient id="paint"><stop stop-color="red"/>
        </linearGradient><rect id="tile" width="4" height="4" fill="url(#paint)"/></svg>)svg";
    const SvgDocument sheet = Parse(R"(<svg><include href="library.svg"/>
        <defs><linearGradient id="paint"><stop stop-color="blue"/></linearGradient></defs>
        <svg id="Tile" width="8" height="4" data-border="1 2 3 0"><use href="#tile" x="4"/></svg></svg>)");

    ASSERT_EQ(sheet.Sprites().size(), 1U);
    EXPECT_THAT(sheet.Sprites()[0].border, ElementsAre(1, 2, 3, 0));
    EXPECT_EQ(sheet.Files().size(), 2U);
    const Raster tile = sheet.RenderSprite("Tile", props, {.scale = 2});
    EXPECT_EQ(tile.Bounds(), (Area{8, 0, 8, 8}));
    EXPECT_EQ(tile.At(10, 2), Blue);
}

// The copy lands at (10, 4) through its group. Drawn alone it must still find the box it refers
// to, and leaving out the box must not remove the copy. The small rect ends at 10 + 5 + 1 = 16,
// which makes the second width 6. A window at (9, 3) shifts the copy to (1, 1).
TEST_F(ArtTest, LayersKeepTheirPlaceAndWhatTheyReferTo) {
    const SvgDocument room = Parse(R"svg(<svg width="20" height="10"><rect id="box" width="2" height="2"/>
        <g transform="translate(10 4)"><use id="copy" href="#box"/><rect x="5" width="1" height="1"/></g></svg>)svg");

    EXPECT_EQ(room.Render(props, {.only = {"copy"}}).Bounds(), (Area{10, 4, 2, 2}));
    EXPECT_EQ(room.Render(props, {.without = {"box"}}).Bounds(), (Area{10, 4, 6, 2}));
    EXPECT_EQ(room.Render(props, {.window = {9, 3, 4, 4}}).Bounds(), (Area{1, 1, 2, 2}));
}

TEST_F(ArtTest, PropsAreGradedByTheirAncestorsAndCached) {
    const SvgDocument room = Parse(R"(<svg width="16" height="8"><use href="prop:brick" width="8"/>
        <g data-grade="1 0.2 1 1"><use href="prop:brick" x="8" width="8"/></g></svg>)");
    const Raster picture = room.Render(props);
    EXPECT_EQ(picture.At(4, 4), Red);
    // The group's 0.2 takes the red from 255 to 51.
    EXPECT_EQ(picture.At(12, 4).red, 51);

    // With its source gone, a new PropSet can only answer from what the earlier drawing at width 8
    // left behind.
    std::filesystem::remove(folder / "icons.json");
    EXPECT_EQ(PropSet(folder.Path()).Get("brick", 8).At(4, 4), Red);
}

TEST_F(ArtTest, FaultsAreNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"\n<g></h>", "art.svg:2"},
        {"<g id='a'/>\n\n<g id='a'/>", "art.svg:3: the id \"a\" is used twice"},
        {"<rect fill='url(#gone)'/>", "nothing has the id \"gone\""},
        {"<use href='prop:unicorn' width='4'/>", "no prop \"unicorn\""},
        {"<include href='absent.svg'/>", "absent.svg"},
    };
    for (const auto& [body, message] : cases) {
        EXPECT_THAT([&] { Parse("<svg width='4' height='4'>" + body + "</svg>").Render(props); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

// The pivot starts at the centre, (10, 5). Trimming leaves 4 by 2 pixels at (14, 1), so x becomes
// (10 - 14) / 4 = -1. In y it lies 2 below the new bottom edge at 3, which is -1 of the height.
TEST(AtlasSpriteTest, TrimmingKeepsThePivotOnItsPoint) {
    AtlasSprite sprite{"Layer", Raster(20, 10)};
    sprite.picture.Draw(Raster(4, 2, Red), 14, 1);
    sprite.Trim();

    EXPECT_EQ(sprite.picture.Width(), 4);
    EXPECT_THAT(sprite.pivot, ElementsAre(-1, -1));
}

TEST(AtlasPackerTest, ALargeSpriteComesBackWholeFromItsStrips) {
    std::vector<AtlasSprite> sprites{{"Large", Raster(1001, 777, Red)}, {"Small", Raster(3, 5)}};
    // One clear pixel in the last corner shows a shift or a lost edge when the strips are joined
    // again.
    sprites[0].picture.At(1000, 776) = {};
    const Asset atlas = PackAtlas(sprites, 100);
    EXPECT_GT(atlas.header["sprites"][0]["strips"], 1);

    const auto sheet = Platform::SpriteSheet::Read({atlas.header, atlas.blobs});
    const Platform::Bitmap large = sheet.sprites.at(0).frame.texture->ToBitmap();
    ASSERT_EQ(large.Height(), 777);
    EXPECT_EQ(large.At(999, 776), (Platform::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(large.At(1000, 776), Platform::Pixel{});
    EXPECT_EQ(sheet.sprites.at(1).frame.size, Platform::Vec2(3, 5));

    // Repeats the name "Small", which the packer must refuse.
    sprites.push_back(sprites.back());
    EXPECT_THAT([&] { PackAtlas(sprites); }, ThrowsMessage<std::runtime_error>(HasSubstr("two sprites")));
}

} // namespace
