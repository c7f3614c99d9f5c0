/*
 * Sends taps, drags, presses and wheel turns into a world of canvases and checks which button
 * answers. Build makes a node tree and has each button write its name into one shared string;
 * ClickAt taps a point, then hands that string over and empties it. An expected name thus tells
 * who took the tap, and an empty string that nobody did.
 */
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/ScrollView.h"
#include "support/WorldTest.h"

using namespace Platform;

namespace {

class EventSystemTest : public Testing::WorldTest {
protected:
    /// One pixel to a canvas unit.
    EventSystemTest() { screen.Resize(2400, 1800); }

    // Buttons are subscribed once, right after the tree is made, so one added later would leave no
    // name. The frames run afterwards give the canvases time to settle before the first tap.
    Node& Build(std::string_view json) {
        Node& root = Make(json);
        for (Button* button : root.GetAllInChildren<Button>()) {
            button->OnClick().Subscribe(*this, [this, button] { clicks += button->GetNode().Name(); });
        }
        RunFrames();
        return root;
    }

    std::string ClickAt(Vec2 point) {
        Tap(point);
        // The exchange clears the record, so a click from one tap cannot leak into the next check.
        return std::exchange(clicks, {});
    }

    static constexpr Vec2 Middle{1200, 900};
    std::string clicks;
};

// Upper has the nearer camera by depth, 2 against 1, while Lower has the higher sorting order, 50.
// Raised comes before B among its siblings, so only its own order of 51 puts it on top. All of
// them overlap or touch B, which makes B the answer when something above lets a tap through.
constexpr auto TwoCameras = R"({"children": [
    {"name": "Near", "at": [40, 7], "Camera": {"depth": 2, "size": 3}},
    {"name": "Far", "Camera": {"depth": 1}},
    {"name": "Upper", "Canvas": {"camera": "Near"}, "GraphicRaycaster": {}, "CanvasGroup": {}, "children": [
        {"name": "A", "size": [200, 200], "Button": {}, "children": [{"anchor": "stretch", "Image": {}}]}]},
    {"name": "Lower", "Canvas": {"camera": "Far", "sortingOrder": 50}, "GraphicRaycaster": {}, "children": [
        {"name": "Raised", "at": [400, 0], "size": [100, 100], "Image": {}, "Button": {},
         "Canvas": {"overrideSorting": true, "sortingOrder": 51}},
        {"name": "B", "size": [1000, 400], "Image": {}, "Button": {}}]}]})";

TEST_F(EventSystemTest, TheTopmostButtonTakesTheTap) {
    Node& root = Build(TwoCameras);
    // A reaches 100 units from the middle, so 95 still hits it and 105 falls to B. That A wins at
    // all shows that camera depth outranks sorting order.
    EXPECT_EQ(ClickAt(Middle + Vec2(95, 95)), "A");
    EXPECT_EQ(ClickAt(Middle + Vec2(105, 0)), "B");
    EXPECT_EQ(ClickAt(Middle + Vec2(400, 0)), "Raised");
    EXPECT_EQ(ClickAt({5, 5}), "");

    // Raised has a canvas of its own, yet must go quiet together with the canvas above it.
    root.Find("Lower")->Get<Canvas>()->SetEnabled(false);
    EXPECT_EQ(ClickAt(Middle + Vec2(400, 0)), "");
}

// Three outcomes are told apart: A still answers though it is invisible, the tap is swallowed when
// the group is not interactable, or it passes through to B.
TEST_F(EventSystemTest, WhatSwitchesTapsOff) {
    const std::pair<void (*)(Node&), std::string> cases[] = {
        {[](Node& upper) { upper.Get<CanvasGroup>()->SetAlpha(0); }, "A"},
        {[](Node& upper) { upper.Get<CanvasGroup>()->SetInteractable(false); }, ""},
        {[](Node& upper) { upper.Get<CanvasGroup>()->SetBlocksRaycasts(false); }, "B"},
        {[](Node& upper) { upper.Get<GraphicRaycaster>()->SetEnabled(false); }, "B"},
        {[](Node& upper) { upper.Get<Canvas>()->SetEnabled(false); }, "B"},
        {[](Node& upper) { upper.Child(0).SetLocalScale(0); }, "B"},
    };
    for (const auto& [change, expected] : cases) {
        Node& root = Build(TwoCameras);
        change(*root.Find("Upper"));
        EXPECT_EQ(ClickAt(Middle), expected);
        root.Destroy();
    }
}

// The record is read once at the end, so none of the three presses may click: one lifted away from
// A, over B, one cancelled, and one whose button was destroyed while held.
TEST_F(EventSystemTest, APressMustEndOnItsButton) {
    Node& root = Build(TwoCameras);
    Drag(Middle, Middle + Vec2(300, 0));

    interface.input.Press(0, Middle);
    interface.input.CancelTouches();

    interface.input.Press(0, Middle);
    root.Find("Upper")->Destroy();
    RunFrames();
    interface.input.Lift(0, Middle);
    EXPECT_EQ(clicks, "");
}

TEST_F(EventSystemTest, AScrollViewTakesDragsFromItsButtonsAndStopsAtItsEnds) {
    Node& root = Build(R"({"Canvas": {}, "GraphicRaycaster": {}, "children": [
        {"size": [400, 400], "RectMask": {}, "ScrollView": {"content": "Row", "vertical": true}, "children": [
            {"name": "Row", "anchor": "top", "size": [400, 1000], "Image": {}, "Button": {}}]}]})");
    const Node& row = *root.Search("Row");
    // With game time stopped, the glide and the spring back below must run on unscaled time.
    loop.SetTimeScale(0);
    EXPECT_EQ(ClickAt(Middle), "Row");
    // The view ends 200 units below the middle, so this point is on the row but outside the mask.
    EXPECT_EQ(ClickAt(Middle - Vec2(0, 300)), "") << "masked";

    Drag(Middle, Middle + Vec2(0, 180));
    EXPECT_EQ(clicks, "");
    const float released = row.AnchoredPosition().y;
    RunFrames(5);
    EXPECT_GT(row.AnchoredPosition().y, released + 30);

    Drag(Middle, Middle + Vec2(0, 800));
    // The row is 1000 high in a view of 400, so its end is at 600. A drag may pull it beyond that,
    // and on release it springs back.
    EXPECT_GT(row.AnchoredPosition().y, 610);
    RunFor(2);
    EXPECT_NEAR(row.AnchoredPosition().y, 600, 0.1);

    // The pointer is put over the view first, then the wheel is turned far enough to reach the
    // other end, where it must stop at 0.
    interface.input.Move(0, Middle);
    interface.input.TurnWheel(10);
    EXPECT_NEAR(row.AnchoredPosition().y, 0, 0.1);
}

} // namespace
