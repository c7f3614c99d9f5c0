/*
 * Feeds touches and wheel turns into the gesture recognisers and records what they report as taps,
 * drags, zooms and long presses. The recognisers share the same touches, so a test also checks
 * what must stay silent: a drag or a long press is no tap. Install has to run before the first
 * touch, because it binds the recognisers and subscribes the fixture's lists.
 */
#include "content/touch/IClickEvent.h"
#include "content/touch/IDragEvent.h"
#include "content/touch/ILongPressEvent.h"
#include "content/touch/IZoomEvent.h"
#include "content/touch/InputSystemInstaller.h"
#include "support/WorldTest.h"

using namespace Platform;
using namespace Revizidur::InputSystem::Pointer;
using namespace Revizidur::NewInputSystem::TouchSystem;
using enum PointerState;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GesturesTest : public Testing::WorldTest {
protected:
    // Long presses are optional, since they take slow taps away from the clicks. Extra installers
    // have to be named here, before the services are built.
    template <class... More>
    void Install() {
        InputSystemInstaller<DragInstaller, PinchInstaller, ClickInstaller, More...>::Install(services);
        services.Build();
        services.Get<IClickEvent>().OnClick().Subscribe(*this,
                                                        [this](PointerData tap) { taps.push_back(tap.position); });
        services.Get<IDragEvent>().OnDrag().Subscribe(*this, [this](PointerData drag) { drags.push_back(drag); });
        services.Get<IZoomEvent>().OnZoom().Subscribe(*this, [this](ZoomData zoom) { zooms.push_back(zoom.value); });
    }

    Input& input = interface.input;
    std::vector<Vec2> taps;
    std::vector<PointerData> drags;
    std::vector<float> zooms;
};

TEST_F(GesturesTest, ATapMayTakeAnyTimeButStaysWithinTheThresholdAndAlone) {
    Install();
    // Ten pixels still make a tap, however slow; the eleven of the next drag do not.
    Drag({100, 100}, {110, 100}, 600);
    Drag({200, 100}, {211, 100});

    input.Press(0, {300, 100});
    input.CancelTouches();

    // This finger stays down, so the tap at 400 is not alone and does not count.
    input.Press(1, {500, 100});
    Tap({400, 100});
    EXPECT_THAT(taps, ElementsAre(Vec2(100, 100)));
}

TEST_F(GesturesTest, ADragFollowsTheMidpointOfItsFingers) {
    Install();
    input.Press(0, {100, 100});
    for (const float x : {110, 120, 130}) {
        input.Move(0, {x, 100});
    }
    input.Press(1, {230, 100});
    input.Move(1, {250, 100});
    input.Lift(1, {250, 100});
    input.Lift(0, {130, 100});
    // The move to 110 is within the threshold, and the drag then begins where the finger first
    // touched. A second finger at 230 shifts the midpoint to (130 + 230) / 2 = 180. That jump
    // comes as Refresh, not Hold, so a listener can tell it from a movement.
    const std::vector<PointerData> expected{{Begin, {100, 100}}, {Hold, {130, 100}},    {Refresh, {180, 100}},
                                            {Hold, {190, 100}},  {Refresh, {130, 100}}, {End, {130, 100}}};
    EXPECT_EQ(drags, expected);
}

TEST_F(GesturesTest, PinchesAndTheThresholdScaleWithTheDensity) {
    screen.SetDpi(400);
    Install();
    Await(world.LoadScene("Empty", Read("{}")));
    // A sixteenth of an inch: 400 / 16 = 25 pixels.
    EXPECT_EQ(services.Get<IDragEvent>().DragThreshold(), 25);

    input.Press(0, {100, 100});
    input.Press(1, {200, 100});
    for (const float x : {200.5F, 202.5F}) {
        input.Move(1, {x, 100});
        RunFrames();
    }
    input.Lift(1, {202.5F, 100});
    RunFrames();
    input.TurnWheel(-1);
    // The gap between the fingers grows by 0.5 and then by 2 pixels, reported as 0 and 0.2. The
    // wheel's -1 arrives unscaled.
    EXPECT_THAT(zooms, ElementsAre(0, 0.2F, -1));
}

TEST_F(GesturesTest, ALongPressIsReportedOnceAndIsNoTap) {
    Install<LongPressInstaller>();
    int presses = 0;
    services.Get<ILongPressEvent>().OnLongPress().Subscribe(*this, [&] { ++presses; });
    // Held still, this is the long press. The next one lasts as long but travels 300 pixels, which
    // makes it a drag.
    Drag({100, 100}, {100, 100}, 60);
    Drag({100, 100}, {400, 100}, 60);
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(taps, IsEmpty());
}

} // namespace
