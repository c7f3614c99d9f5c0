/*
 * Builds small scenes of cameras and coloured squares, draws them and checks single pixels, so
 * each drawing rule is judged by what ends up on the screen. A test may edit the scene between two
 * calls of Seen, and each call reads the picture as the scene then stands. Objects from an earlier
 * loop pass stay in the world, so a pass ends by switching off the square or camera that would
 * disturb the next. The last test needs no scene: it sends one bitmap through the picture formats.
 */
#include "platform/render/SpriteMask.h"
#include "support/DrawingTest.h"

namespace {

using namespace Platform;
using Testing::IsColor;
using Testing::Sketch;
using RendererTest = Testing::DrawingTest;

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

TEST_F(RendererTest, OrdersByCameraThenSortingOrderThenDistance) {
    AddCamera().SetCullingMask(LayerMask::Of(Layer::Default));
    AddSquare(Red, {0, 3, -1});
    // Green is added after red but lies farther off, at z 1 against -1, so red on top shows that
    // distance decides and not the order of adding.
    SpriteRenderer& far = AddSquare(Green, {0, 3, 1});
    EXPECT_THAT(Seen(0, 3), IsColor(255, 0, 0));
    EXPECT_THAT(Seen(0, -3), IsColor(0, 0, 0));

    far.SetSortingOrder(1);
    EXPECT_THAT(Seen(0, 3), IsColor(0, 255, 0));

    // The first camera draws just the Default layer, so blue stays unseen until a camera for the
    // UI layer is added, whose picture then lies over the first despite blue's distance of 5.
    AddSquare(Blue, {0, 3, 5}).GetNode().SetLayer(Layer::UI);
    EXPECT_THAT(Seen(0, 3), IsColor(0, 255, 0));
    AddCamera(1).SetCullingMask(LayerMask::Of(Layer::UI));
    EXPECT_THAT(Seen(0, 3), IsColor(0, 0, 255));
}

TEST_F(RendererTest, BlendsAndShowsEditsToATexture) {
    AddCamera().SetBackground(Blue);
    SpriteRenderer& square = AddSquare(Red.WithAlpha(0.5F), {});
    EXPECT_THAT(Seen(0, 0), IsColor(128, 0, 127));
    square.SetBlend(Blend::Additive);
    // Additive blending leaves the blue behind at 255 and adds the half of red, where normal
    // blending had halved both.
    EXPECT_THAT(Seen(0, 0), IsColor(128, 0, 255));

    square.SetBlend(Blend::Normal);
    std::ranges::fill(square.GetSprite()->GetTexture()->Edit().Pixels(), Pixel::FromColor(Green));
    EXPECT_THAT(Seen(0, 0), IsColor(0, 255, 0));
    square.SetGreyscale(true);
    // Pure green turns to its weighted brightness, 0.587 * 255 = 150, and not to a third of 255.
    EXPECT_THAT(Seen(0, 0), IsColor(150, 150, 150));
}

TEST_F(RendererTest, APictureDrawnSmallShowsTheMeanOfItsPixels) {
    AddCamera();
    // Odd sides, whose smaller levels the device sizes by rounding down: a level of another size would leave the
    // picture unfinished, and it would be drawn black.
    for (const int side : {64, 75}) {
        SCOPED_TRACE(side);
        Bitmap stripes(side, side);
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                stripes.At(column, row) = Pixel::FromColor((column + row) % 2 == 0 ? Red : Blue);
            }
        }
        SpriteRenderer& square = AddSquare(Red, {});
        square.SetSprite(Sprite::FromTexture(std::make_shared<Texture>(std::move(stripes))));
        square.SetSize(Vec2(1.6F));
        // Red and blue fields alternate, so the mean is half of each: 127.5 for side 64, and
        // hardly more red for side 75, which has 2813 red pixels of 5625.
        EXPECT_THAT(Seen(0, 0), IsColor(128, 0, 128));
        square.GetNode().SetActive(false);
    }
}

TEST_F(RendererTest, SpriteMasksRevealAndHide) {
    AddCamera();
    AddSquare(Red, {}, 8).SetMaskInteraction(MaskInteraction::VisibleInside);
    AddSquare(Green, {}, 8).SetMaskInteraction(MaskInteraction::VisibleOutside);
    // With no mask in the scene every point counts as outside, so the red square is hidden and the
    // green one shows.
    EXPECT_THAT(Seen(0, 2), IsColor(0, 255, 0));

    auto& mask = world.Scene().AddChild("Mask").Add<SpriteMask>();
    mask.SetSprite(Solid(Color::White()));
    mask.GetNode().SetPosition(Vec2(0, 2));
    EXPECT_THAT(Seen(0, 2), IsColor(255, 0, 0));
    EXPECT_THAT(Seen(0, -2), IsColor(0, 255, 0));
}

TEST_F(RendererTest, NestsMasksAndSoftensClips) {
    AddCamera();
    world.Scene().AddChild("Sketch").Add<Sketch>([](DrawList& list) {
        {
            const auto scope = list.Save();
            list.SetMask(list.RecordMask([&] { list.AddRect({-10, 0, 10, 5}, {}); }));
            // Masks set one after another intersect: x from -10 to 0 and x from -5 to 5 leave -5
            // to 0, and y is left with 0 to 5. Each point tested as outside misses at least one of
            // the two.
            list.SetMask(list.RecordMask([&] { list.AddRect({-5, -5, 10, 10}, {}); }));
            list.AddRect({-10, -5, 20, 10}, Red);
        }
        list.ClipTo({2, -5, 8, 5}, {2, 0});
        list.AddRect({-10, -5, 20, 10}, Green);
    });
    EXPECT_THAT(Seen(-2, 2), IsColor(255, 0, 0));
    for (const Vec2& outside : {Vec2(-7, 2), Vec2(3, 2), Vec2(-2, -2)}) {
        EXPECT_THAT(Seen(outside.x, outside.y), IsColor(0, 0, 0));
    }
    // This point lies outside both masks, so green here shows that the end of the scope took them
    // off again.
    EXPECT_THAT(Seen(6, -2), IsColor(0, 255, 0));
    // The clip starts at x = 2 and fades in over 2 units, so a point 1 unit inside gets about half
    // of the green.
    EXPECT_THAT(Seen(3, -2), IsColor(0, 131, 0));
}

TEST_F(RendererTest, CameraConversionsAgreeWithWhatIsDrawn) {
    for (const char* kind : {R"({"size": 3})", R"({"perspective": true})"}) {
        auto& camera =
            Make(fmt::format(R"({{"name": "Eye", "at": [1, 2, -8], "Camera": {}}})", kind)).Require<Camera>();
        camera.SetViewportRect({0.5F, 0.2F, 0.5F, 0.8F});
        const Vec3 point(3, 4, 1);
        AddSquare(Red, point, 0.6F);

        const Vec3 onScreen = camera.WorldToScreen(point);
        // Screen y counts upwards from the bottom while bitmap rows count downwards, hence 99 - y
        // in a picture 100 pixels high.
        EXPECT_THAT(renderer.Screenshot().At(ToInt(onScreen.x), 99 - ToInt(onScreen.y)), IsColor(255, 0, 0)) << kind;
        EXPECT_NEAR(glm::distance(camera.ScreenToWorld(onScreen, onScreen.z), point), 0, 1e-4);
        // The viewport starts at half the screen's width and is half as wide, so screen x = 0 maps
        // to (0 - 0.5) / 0.5 = -1.
        EXPECT_NEAR(camera.WorldToViewport(camera.ScreenToWorld({0, 20}, 5)).x, -1, 1e-4);
        camera.SetActive(false);
    }
}

TEST(BitmapTest, SurvivesPngAndRefusesBadOrHugeFiles) {
    const Bitmap picture(30, 20, Pixel::FromColor(Red.WithAlpha(0.5F)));
    const std::string png = picture.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png).At(29, 19), picture.At(0, 0));
    // The picture has 30 * 20 = 600 pixels, so a limit of 600 still admits it and 599 does not.
    // JPEG loses detail, so the size is compared and not the pixels.
    EXPECT_EQ(Bitmap::Decode(picture.EncodeJpeg(), 600).Height(), 20);

    EXPECT_THROW(Bitmap::Decode(png, 599), std::runtime_error);
    EXPECT_THROW(Bitmap::Decode(picture.EncodeJpeg(), 599), std::runtime_error);
    // Forty bytes hold the PNG signature and the whole header chunk, 33 bytes together, so the
    // size can be read but the pixel data is cut off.
    EXPECT_THROW(Bitmap::Decode(png.substr(0, 40)), std::runtime_error);
    EXPECT_THROW(Bitmap::Decode("<html>"), std::runtime_error);
}

} // namespace
