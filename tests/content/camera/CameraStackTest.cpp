/*
 * Checks that a camera can cull the ones stacked below it, that a blur in the world or behind a
 * popup shows and hides on time, and that the view size follows the screen's shape. AddStacked
 * builds the stack: a camera's depth sets its order, and its single layer makes a changed culling
 * mask easy to recognise. The blur tests call show and then hide, running or awaiting frames
 * between them, because the picture is not there at once.
 */
#include "content/camera/BlurEffect.h"
#include "content/camera/CameraScaler.h"
#include "content/camera/StackCameraController.h"
#include "content/camera/StaticCameraStack.h"
#include "content/camera/UIBlurEffect.h"
#include "support/DrawingTest.h"

namespace {

using namespace Com::Pelvanto::Nyra::CameraSystem;
using namespace Platform;
using testing::ElementsAre;
using Testing::IsColor;

class CameraStackTest : public Testing::DrawingTest {
protected:
    Camera& AddStacked(float depth, Layer layer) {
        Camera& camera = AddCamera(depth);
        camera.SetCullingMask(LayerMask::Of(layer));
        camera.GetNode().Add<StackCameraController>();
        return camera;
    }
};

TEST_F(CameraStackTest, ListsAndCullsTheCamerasBelow) {
    Camera& top = AddStacked(30, Layer::Overlay);
    Camera& popup = AddStacked(20, Layer::Popup);
    Camera& scene = AddStacked(0, Layer::Default);
    // Inactive at depth 10, between scene and popup, so the list for popup must skip it.
    AddStacked(10, Layer::UI).SetActive(false);
    // Runs from the lowest depth up to the given camera itself: 0, then 20, without the one at 30.
    EXPECT_THAT(StaticCameraStack::GetCameras(popup), ElementsAre(&scene, &popup));
    // A camera without a StackCameraController gets an empty list, without even itself in it.
    EXPECT_THAT(StaticCameraStack::GetCameras(AddCamera(-1)), ElementsAre());

    StaticCameraStack::CullBelowCameraControllers(top, true);
    StaticCameraStack::CullBelowCameraControllers(popup, true);
    EXPECT_EQ(scene.CullingMask(), LayerMask::Of());
    EXPECT_EQ(popup.CullingMask(), LayerMask::Of(Layer::Popup));
    // Top has not withdrawn its own request, yet scene gets its layer back: requests are not
    // counted.
    StaticCameraStack::CullBelowCameraControllers(popup, false);
    EXPECT_EQ(scene.CullingMask(), LayerMask::Of(Layer::Default));
}

TEST_F(CameraStackTest, WorldBlurIsAnUprightStillOfTheMomentItWasAskedFor) {
    Node& scene = Make(R"({"name": "Scene", "BlurEffect": {"spriteRenderer": "Still", "cam": "Eye", "scale": 1},
        "children": [{"name": "Eye", "Camera": {"size": 5}}, {"name": "Still", "SpriteRenderer": {}}]})");
    auto& blur = scene.Require<BlurEffect>();
    // Off centre both ways, so that a flipped picture would put the red at y -2.5.
    SpriteRenderer& square = AddSquare({1, 0, 0}, {-5, 2.5F, 0}, 4);
    blur.ShowBlur();
    // With the square gone, red can only come from the picture taken when ShowBlur was called.
    square.GetNode().Destroy();
    RunFrames(2);

    EXPECT_THAT(Seen(-5, 2.5F), IsColor(255, 0, 0));
    EXPECT_THAT(Seen(-5, -2.5F), IsColor(0, 0, 0));
    // The square's edge is at -5 + 4 / 2 = -3. A sharp edge would read near 0 or 255; blurring
    // leaves something between.
    EXPECT_NEAR(Seen(-3, 2.5F).r, 110, 40) << "the edge is smeared";

    // A weak pointer, so that the test does not itself keep the texture alive after HideBlur.
    const std::weak_ptr texture = scene.GetInChildren<SpriteRenderer>()->GetSprite()->GetTexture();
    blur.HideBlur();
    EXPECT_TRUE(texture.expired());
}

TEST_F(CameraStackTest, PopupBlurAppearsAtTheEndOfTheFrameUnlessHiddenFirst) {
    auto& blur = Make(R"({"name": "Blur", "Image": {}, "UIBlurEffect": {"image": "."}})").Require<UIBlurEffect>();
    blur.SetUICamera(AddStacked(20, Layer::Popup));
    Await(blur.ShowBlur(true));
    EXPECT_TRUE(blur.GetNode().IsActive());
    EXPECT_EQ(blur.GetImage().GetSprite()->Name(), "FakeBlur");

    // The task is hidden while still pending. It must nevertheless finish, or the await would
    // hang, and must not activate the node.
    const Task<> showing = blur.ShowBlur(true);
    blur.HideBlur();
    Await(showing);
    EXPECT_FALSE(blur.GetNode().IsActive());
}

TEST_F(CameraStackTest, ScalerFollowsTheShapeOfTheScreen) {
    Camera& camera = AddCamera();
    camera.GetNode().Add<CameraScaler>();
    // Size times width / height is 13 at both 2600 (6 x 2.1667) and 3900 (4 x 3.25), so wide
    // screens show the same width. Narrower ones show more height but less width: 6.75 x 1.7333 is
    // 11.7.
    for (const auto& [width, size] : {std::pair(2600, 6.0F), {2080, 6.75F}, {1200, 7.88F}, {3900, 4.0F}}) {
        screen.Resize(width, 1200);
        RunFrames();
        EXPECT_NEAR(camera.OrthographicSize(), size, 1e-4) << width;
    }
}

} // namespace
