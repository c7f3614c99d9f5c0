/*
 * Draws one popup with a blurred backdrop, a sliced frame, wrapped text, a masked list and
 * particles into an offscreen window, and finds each part again in the screenshot by its colour. A
 * camera on the default layer supplies the view to blur, and a second one, of greater depth, draws
 * the UI layer. The same checks run for several screen widths, with places given relative to the
 * middle of the screen.
 */
#include "content/camera/BlurSettings.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "support/DrawingTest.h"

using namespace Platform;

namespace {

// The canvas is 1800 units high, so three units make one pixel, and sizes in the template are
// three times those in the checks.
constexpr int Height = 600;

// Words, rows and sparks each have a pure colour of their own, because the test tells the parts
// apart by colour alone.
constexpr std::string_view Sampler = R"({"layer": "UI", "Canvas": {}, "GraphicRaycaster": {}, "children": [
    {"name": "Blur", "anchor": "stretch", "Image": {}},
    {"name": "Frame", "size": [2100, 1200], "Image": {}, "children": [
        {"name": "Words", "anchor": "top-left", "at": [150, -150], "size": [750, 450], "Label": {"color": "#0000ff",
         "text": "The <b>marzipan star</b> has vanished. <color=#ff0000>Из лавки пропала <i>звезда</i></color>"}},
        {"name": "List", "anchor": "right", "at": [-150, 0], "size": [600, 600], "RectMask": {},
         "ScrollView": {"content": "Rows", "horizontal": false, "vertical": true}, "children": [
            {"name": "Rows", "anchor": "top", "size": [900, 3000], "Image": {"color": "#00ff00"}}]},
        {"name": "Sparks", "at": [-500, -250], "ParticleImage": {}, "ParticleSystem": {
            "loop": true, "prewarm": true, "rate": 200, "radius": 120, "size": 30, "colors": ["#ff00ff"]}}]}]})";

/// One template of everything that a popup is made of, really drawn, on a screen of the given width.
class ScreenShapeTest : public Testing::ContentTest, public ::testing::WithParamInterface<int> {
protected:
    static SpritePtr White() {
        return Sprite::FromTexture(std::make_shared<Texture>(Bitmap(8, 8, {255, 255, 255, 255})));
    }

    Camera& AddCamera(Layer layer, float depth) {
        auto& camera = world.Scene().AddChild("Camera").Add<Camera>();
        camera.GetNode().SetPosition(Vec3(0, 0, -10));
        // Seeing a single layer keeps the backdrop's camera from drawing the popup, and the
        // popup's camera from drawing the white half.
        camera.SetCullingMask(LayerMask::Of(layer));
        camera.SetDepth(depth);
        return camera;
    }

    /// A view that is white on the left and black on the right, blurred.
    SpritePtr BlurBackdrop() {
        Camera* const camera = &AddCamera(Layer::Default, 0);
        camera->SetBackground(Color::Black());
        auto& half = world.Scene().AddChild("Half").Add<SpriteRenderer>();
        half.SetSprite(White());
        half.SetSize(Vec2(100));
        // The sprite is 100 wide around -50, so its right edge lies at 0, in the middle of the
        // view.
        half.GetNode().SetPosition(Vec3(-50, 0, 0));
        return Com::Pelvanto::Nyra::CameraSystem::BlurSettings().TakeSnapshot({&camera, 1}, *camera);
    }

    /// The screen rectangle that holds every pixel of nearly that colour.
    static Rect Extent(const Bitmap& shot, Vec3 color) {
        // The corners start inside out, so if no pixel matches, low stays above high and an empty
        // rectangle is returned.
        Vec2 low(HUGE_VALF);
        Vec2 high(-HUGE_VALF);
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < shot.Width(); ++x) {
                // Bitmap rows count from the top and screen coordinates from the bottom, hence the
                // flipped row.
                if (const Pixel seen = shot.At(x, Height - 1 - y);
                    glm::distance(Vec3(seen.r, seen.g, seen.b), color) < 60) {
                    low = glm::min(low, Vec2(x, y));
                    // Adding one takes in the whole of the last pixel, so a single match is one
                    // wide and not zero.
                    high = glm::max(high, Vec2(x + 1, y + 1));
                }
            }
        }
        return low.x < high.x ? Rect::FromCorners(low, high) : Rect();
    }

    /// The top left corner of a frame.
    static std::vector<int> Corner(const Bitmap& shot, const Node& frame) {
        // Reads the reds along a diagonal that runs from 15 to 39 pixels in from the corner, down
        // and to the right. Two such lists can be compared whatever the size of the frame.
        const Rect rect = Canvas::ScreenRect(frame);
        std::vector<int> reds;
        for (int step = 15; step < 40; ++step) {
            reds.push_back(shot.At(RoundToInt(rect.x) + step, Height - RoundToInt(rect.y + rect.height) + step).r);
        }
        return reds;
    }

    // The renderer is built from the window, so the window must be declared first; it is then also
    // destroyed last.
    Window window{{.width = GetParam(), .height = Height, .offscreen = true}};
    Renderer renderer{window};
};

// The rectangle must lie within the outer one, give or take a pixel, and span over a third of its
// width. An empty one fails on the width, so a part that was not drawn cannot pass.
MATCHER_P(Fills, outer, "") {
    const Rect inside = arg.Intersection(outer);
    return inside.width > std::max(arg.width - 1, outer.width / 3) && inside.height > arg.height - 1;
}

TEST_P(ScreenShapeTest, FramesTextListsParticlesAndBlurAreDrawnInTheirPlaces) {
    StartContent();
    const SpritePtr frameSprite = Await(store->Load<Sprite>("Kit/Popup"));
    const SpritePtr blur = BlurBackdrop();
    AddCamera(Layer::UI, 5);
    Node& root = Make(Sampler);
    Node& frame = *root.Find("Frame");
    root.Find("Blur")->Require<Image>().SetSprite(blur);
    frame.Require<Image>().SetSprite(frameSprite);
    frame.Find("Sparks")->Require<ParticleSystem>().Settings().sprites = {White()};
    RunFor(1);
    const Rect list = Canvas::ScreenRect(*frame.Find("List"));
    // A drag of 80 pixels is 240 units, well over the 100 that the list must have moved by.
    Drag(list.Center(), list.Center() + Vec2(0, 80));
    const Bitmap shot = renderer.Screenshot();
    const float middle = static_cast<float>(GetParam()) / 2;

    EXPECT_THAT(shot.At(0, 0), Testing::IsColor(255, 255, 255));
    EXPECT_THAT(shot.At(GetParam() - 1, Height - 1), Testing::IsColor(0, 0, 0));
    // Just right of the middle a sharp edge would be black. A red between 30 and 170 shows that
    // white has spread across.
    EXPECT_NEAR(shot.At(ToInt(middle) + 3, 10).r, 100, 70) << "The edge is blurred";

    const Rect latin = Extent(shot, {0, 0, 255});
    const Rect cyrillic = Extent(shot, {255, 0, 0});
    // The frame is 700 by 400 pixels, so its left edge is at middle - 350 and its top at 500.
    // Words starts 50 pixels in from both and is 250 by 150, which gives middle - 300 and 450 -
    // 150 = 300.
    EXPECT_THAT((std::array{latin, cyrillic}), testing::Each(Fills(Rect{middle - 300, 300, 250, 150})));
    EXPECT_LT(cyrillic.y, latin.y - 15) << "The text is wrapped";

    const Rect rows = Extent(shot, {0, 255, 0});
    EXPECT_GT(frame.Find("List/Rows")->AnchoredPosition().y, 100);
    EXPECT_THAT(rows, Fills(Rect{middle + 100, 200, 200, 200}));
    // Checked both ways round, the green must stay inside the list and also fill it, though the
    // rows are larger than the mask.
    EXPECT_THAT(list, Fills(rows));
    EXPECT_THAT(Extent(shot, {255, 0, 255}), Fills(Rect::FromCenter({middle - 167, 217}, Vec2(100))));

    const std::vector<int> corner = Corner(shot, frame);
    frame.SetSize({1500, 900});
    RunFrames();
    // If the frame were stretched as a whole, its corner would shrink with it and the reds would
    // shift along the diagonal.
    EXPECT_THAT(Corner(renderer.Screenshot(), frame), testing::Pointwise(testing::FloatNear(8), corner))
        << "A sliced frame keeps its corners";
}

INSTANTIATE_TEST_SUITE_P(FromTabletToPhone, ScreenShapeTest, ::testing::Values(800, 1066, 1300));

} // namespace
