/*
 * Moves the map at home with pinches, drags, the wheel and tab changes, and measures the outcome
 * mainly through its camera. Set-up leaves the test at home with popups closed, so that gestures
 * reach the map. Positions are compared as the world points under fixed screen points, after a
 * wait that lets the motion settle.
 */
#include "home/map/MapCameraManager.h"
#include "platform/render/Camera.h"
#include "support/HomeTest.h"

namespace Com::Pelvanto::Nyra::Map {
namespace {

using namespace Dashboard::UI;

class MapTest : public Testing::HomeTest {
protected:
    void SetUp() override {
        Begin();
        Arrive();
        CloseAllPopups();
    }

    static Camera& MapCamera() { return NodeAt("MapCamera").Require<Camera>(); }
    static Vec2 Middle() { return MapCamera().PixelRect().Center(); }
    // The world point under pixel (0, 0) shifts with panning and with zooming, so one value shows
    // both.
    static Vec2 Corner() { return MapCamera().ScreenToWorld({0, 0}); }

    void Drag(Vec2 from, Vec2 by) {
        game->Drag({from, from + by}, 0.4);
        game->Wait(1);
    }
};

TEST_F(MapTest, ZoomsAndPansWithinItsBounds) {
    EXPECT_NEAR(Corner().x, -15, 0.01);
    // Eight wide pinches ask for far more than the map allows, so the size must stop at the limit.
    for (int i = 0; i < 8; ++i) {
        game->Pinch(Middle(), 40, 500, 0.5);
    }
    game->Wait(1);
    EXPECT_NEAR(MapCamera().OrthographicSize(), MapCameraManager::MinZoom, 0.01);

    const Vec2 before = Corner();
    Drag(Driver::Sight::PointOn("MapButton").value(), {300, 200});
    EXPECT_NEAR(glm::distance(Corner(), before), 0, 0.01) << "a drag that starts on a button";

    // The grabbed point has to follow the finger, so it is looked for again 200 by 100 pixels
    // further on.
    const Vec2 grabbed = MapCamera().ScreenToWorld(Middle());
    Drag(Middle(), {200, 100});
    EXPECT_NEAR(glm::distance(Vec2(MapCamera().ScreenToWorld(Middle() + Vec2(200, 100))), grabbed), 0, 0.15);

    // Twelve long drags run well past the edge. The corner must stop at -15, where it was before
    // zooming.
    for (int i = 0; i < 12; ++i) {
        Drag(Middle(), {300, 150});
    }
    EXPECT_NEAR(glm::distance(Corner(), Vec2(-15, -8)), 0, 0.01);
}

TEST_F(MapTest, TheWheelZoomsItUnlessAPopupIsOpen) {
    const float whole = MapCamera().OrthographicSize();
    Tap("MarketButton");
    Until({.popup = "MarketPopup"});
    Input::Get().TurnWheel(1);
    CloseAllPopups();
    EXPECT_EQ(MapCamera().OrthographicSize(), whole);
    Input::Get().TurnWheel(1);
    game->Wait(1);
    EXPECT_LT(MapCamera().OrthographicSize(), whole);
}

TEST_F(MapTest, TheTabsSlideAndAreBackInPlaceHoweverTheyAreReached) {
    auto& tabs = Find<DashboardTabGroup>();
    tabs.SetIndex(StoryTab);
    // Early enough to catch the slide halfway, while input is still blocked.
    game->Wait(0.2);
    EXPECT_LT(NodeAt("MapArea").LocalPosition().x, -1);
    EXPECT_GT(NodeAt("StoryCanvas").AnchoredPosition().x, 1);
    EXPECT_TRUE(Driver::Sight::IsBlocked(*game));
    game->Wait(2);
    EXPECT_FALSE(Shows("MapCamera"));

    // Awaited, so the tab must be exactly in place on return, with no further wait.
    game->Await(tabs.SetIndexAsync(MapTab, {}, true));
    EXPECT_EQ(NodeAt("MapArea").LocalPosition().x, 0);
    EXPECT_FALSE(Driver::Sight::IsBlocked(*game));
}

TEST_F(MapTest, TheDeerAndTheTrainComeAndGoAndStartAfreshWithTheTab) {
    EXPECT_TRUE(game->RunUntil([] { return Shows("Stag/Water"); }, 200));
    EXPECT_TRUE(game->RunUntil([] { return NodeAt("Train").LocalPosition().x > 0; }));
    EXPECT_TRUE(game->RunUntil([] { return !Shows("Stag"); }));
    EXPECT_TRUE(game->RunUntil([] { return Shows("Stag"); }));

    game->Await(Find<DashboardTabGroup>().SetIndexAsync(StoryTab, {{"autoEpisode", false}}));
    EXPECT_FALSE(NodeAt("Stag").IsActiveSelf());
    EXPECT_LT(NodeAt("Train").LocalPosition().x, -15);
    Tap("MapButton");
    // The first visit allows 200 seconds for the deer to reach the water. Its return within 1.2
    // shows that its round starts over and does not carry on.
    EXPECT_TRUE(game->RunUntil([] { return Shows("Stag"); }, 1.2));
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Map
