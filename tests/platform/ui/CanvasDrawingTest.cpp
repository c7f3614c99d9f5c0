#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/DrawingTest.h"

using namespace Platform;
using Testing::IsColor;

namespace {

using CanvasDrawingTest = Testing::DrawingTest;

TEST_F(CanvasDrawingTest, FillsMasksAndGroupsDecideWhatShows) {
    // How bright the top left, top right, bottom right and bottom left of the screen are.
    using Quarters = std::array<int, 4>;
    const std::string leftHalf = R"("size": [100, 100], "at": [-50, 0])";
    const std::string filled = R"("anchor": "stretch", "Image": {"type": "Filled", )";
    const std::string wide = R"("children": [{"size": [900, 900], "Image": {}}])";
    const std::pair<std::string, Quarters> cases[] = {
        {filled + R"("fillAmount": 0.5})", {255, 0, 0, 255}},
        {filled + R"("fillAmount": 0.5, "fillMethod": "Vertical", "fillReversed": true})", {255, 255, 0, 0}},
        {filled + R"("fillAmount": 0.75, "fillMethod": "Radial"})", {0, 255, 255, 255}},
        {filled + R"("fillAmount": 0.25, "fillMethod": "Radial", "fillReversed": true})", {255, 0, 0, 0}},
        {leftHalf + R"(, "RectMask": {}, )" + wide, {255, 0, 0, 255}},
        {leftHalf + R"(, "Image": {}, "ImageMask": {}, )" + wide, {255, 0, 0, 255}},
        {leftHalf + R"(, "Image": {}, "ImageMask": {"inverted": true}, )" + wide, {0, 255, 255, 0}},
        {leftHalf + R"(, "RectMask": {}, "children": [{"size": [900, 50], "at": [0, 25], "RectMask": {}, )" + wide +
             "}]",
         {255, 0, 0, 0}},
        {leftHalf + R"(, "RectMask": {}, "children": [{"size": [900, 50], "at": [0, 25], "AdvancedRectMask2D": {}, )" +
             wide + "}]",
         {255, 255, 0, 0}},
        {R"("CanvasGroup": {"alpha": 0.4}, "children": [{"Canvas": {"overrideSorting": true}, )" + wide + "}]",
         {102, 102, 102, 102}},
        {R"("Canvas": {"enabled": false}, "children": [{"Canvas": {"overrideSorting": true}, )" + wide + "}]",
         {0, 0, 0, 0}},
    };
    AddCamera().SetBackground(Color::Black());
    for (const auto& [node, expected] : cases) {
        Node& canvas = Make(R"({"Canvas": {"referenceHeight": 100}, "children": [{)" + node + "}]}");
        EXPECT_EQ((Quarters{Seen(-5, 2).r, Seen(5, 2).r, Seen(5, -2).r, Seen(-5, -2).r}), expected) << node;
        canvas.Destroy();
        RunFrames();
    }
}

TEST_F(CanvasDrawingTest, DrawsTextAndItsOutlineFromTheGlyphsField) {
    StartContent();
    AddCamera().SetBackground(Color::Black());
    Make(R"({"Canvas": {"referenceHeight": 100}, "children": [{"size": [200, 100], "Label": {"text": "I", "size": 80,
        "color": "#ffffff", "outline": 8, "outlineColor": "#ff0000", "align": "Center", "verticalAlign": "Middle"}}]})");
    const Bitmap shot = renderer.Screenshot();
    // Across the middle of the letter's stem: the background, the outline, the stem, the outline, the background.
    const auto across = [&](int column) { return shot.At(column, 50); };
    EXPECT_THAT(across(80), IsColor(0, 0, 0));
    EXPECT_THAT(across(90), IsColor(255, 0, 0));
    EXPECT_THAT(across(99), IsColor(255, 255, 255));
    EXPECT_THAT(across(108), IsColor(255, 0, 0));
    EXPECT_THAT(across(119), IsColor(0, 0, 0));
    // The serifs are wider than the stem.
    EXPECT_THAT(shot.At(90, 25), IsColor(255, 255, 255));
}

TEST_F(CanvasDrawingTest, AStillLayerLooksAsItsLayersAndFollowsWhatChangesInThem) {
    AddCamera().SetBackground(Color::Black());
    Node& canvas = Make(R"({"Canvas": {"referenceHeight": 100}, "children": [{"name": "Room", "anchor": "stretch",
        "StillLayer": {}, "CanvasGroup": {}, "children": [{"name": "Back", "anchor": "stretch", "Image": {}},
        {"name": "Front", "size": [100, 50], "at": [-20, 10], "Image": {"color": "#ffffff80"}}]}]})");
    Node& room = *canvas.Find("Room");
    auto& back = *room.Find("Back")->Get<Image>();
    auto& front = *room.Find("Front")->Get<Image>();
    back.SetSprite(Solid({0.2F, 0.4F, 0.6F, 1}));
    front.SetSprite(Solid({1, 0.5F, 0, 1}));

    // As drawn, as the picture is painted, and from the picture: the same pixels, but one quad in the end.
    const Bitmap drawn = renderer.Screenshot();
    EXPECT_EQ(renderer.DrawCalls(), 2);
    const auto drawsAsBefore = [&] { return std::ranges::equal(renderer.Screenshot().Pixels(), drawn.Pixels()); };
    EXPECT_TRUE(drawsAsBefore());
    EXPECT_TRUE(drawsAsBefore());
    EXPECT_EQ(renderer.DrawCalls(), 1);

    // A change shows in the frame that makes it, and the picture is painted again once it holds.
    front.SetColor({0, 1, 0, 1});
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_THAT(renderer.Screenshot().At(80, 40), IsColor(0, 128, 0)) << frame;
    }
    EXPECT_EQ(renderer.DrawCalls(), 1);
    // So does a picture that is edited in place.
    for (Pixel& pixel : back.GetSprite()->GetTexture()->Edit().Pixels()) {
        pixel = Pixel::FromColor({1, 0, 1, 1});
    }
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_THAT(renderer.Screenshot().At(190, 90), IsColor(255, 0, 255)) << frame;
    }
    back.SetSprite(Solid({0.2F, 0.4F, 0.6F, 1}));

    // What fades is drawn as it is; and so is what comes back after being switched off.
    room.Get<CanvasGroup>()->SetAlpha(0.5F);
    EXPECT_THAT(renderer.Screenshot().At(190, 90), IsColor(26, 51, 77));
    room.Get<CanvasGroup>()->SetAlpha(1);
    room.SetActive(false);
    EXPECT_THAT(renderer.Screenshot().At(190, 90), IsColor(0, 0, 0));
    room.SetActive(true);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_THAT(renderer.Screenshot().At(190, 90), IsColor(51, 102, 153)) << frame;
    }
}

} // namespace
