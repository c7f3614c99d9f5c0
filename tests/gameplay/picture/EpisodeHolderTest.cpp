/*
 * Runs a picture of three hidden objects through a level: which are shown, which count as targets,
 * and how they fade, wait and shake. Each test first calls Initialize with the ids to show and the
 * ids to find, then acts on the views and lets the world's time run. Whether an object can be
 * tapped is asked of the physics, not of the view.
 */
#include "gameplay/picture/EpisodeHolder.h"

#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace Com::Pelvanto::Nyra::Gameplay {
namespace {

// The objects stand more than three units apart, so a small circle at one centre cannot touch
// another's collider. The cheese starts at 15 degrees, which tells a return to its own rotation
// from a reset to zero.
constexpr std::string_view SmallPicture = R"({
    "EpisodeHolder": {"hiddenObjectList": ["Cheese", "Mouse", "Owl"]},
    "children": [
        {"name": "Cheese", "at": [2, 1], "rotation": 15, "SpriteRenderer": {}, "Collider": {"size": [1, 1]},
         "HiddenObjectView": {"id": "cheese", "point": 100, "time": 10}},
        {"name": "Mouse", "at": [-3, 0], "SpriteRenderer": {}, "Collider": {"size": [1, 1]},
         "ConditionalHiddenObjectView": {"id": "mouse", "point": 150, "time": 15, "condition": "Cheese"}},
        {"name": "Owl", "at": [0, 4], "SpriteRenderer": {}, "Collider": {"size": [1, 1]},
         "HiddenObjectView": {"id": "owl", "point": 120, "time": 12}}]})";

class EpisodeHolderTest : public Testing::WorldTest {
protected:
    static bool TakesTaps(const HiddenObjectView& view) {
        return !Physics::OverlapCircle(view.GetBounds().Center(), 0.1F).empty();
    }

    // Must stay above the three views, as members are initialised in this order and the views are
    // looked up through the holder.
    EpisodeHolder& holder = Make(SmallPicture).Require<EpisodeHolder>();
    HiddenObjectView& cheese = *holder.Find("cheese");
    HiddenObjectView& mouse = *holder.Find("mouse");
    HiddenObjectView& owl = *holder.Find("owl");
};

TEST_F(EpisodeHolderTest, ShowsOnlyTheLevelsObjectsAndCountsOnlyItsTargets) {
    holder.Initialize({"cheese", "mouse"}, {"cheese"});

    EXPECT_TRUE(cheese.IsTarget() && TakesTaps(cheese));
    EXPECT_TRUE(!mouse.IsTarget() && TakesTaps(mouse));
    EXPECT_FALSE(TakesTaps(owl));
    // The cheese alone counts: the mouse is on show, but its 150 points and 15 seconds are left
    // out.
    EXPECT_EQ(holder.GetTotalPoints(), 100);
    EXPECT_EQ(holder.GetTotalTime(), 10);
    EXPECT_FALSE(holder.IsReady());
    RunFrames();
    EXPECT_TRUE(holder.IsReady());
}

TEST_F(EpisodeHolderTest, AFoundObjectFadesButAnInvisibleOneGoesAtOnce) {
    holder.Initialize({"cheese", "owl"}, {"cheese", "owl"}, {"owl"});
    // The third list makes the owl invisible, yet it can still be tapped.
    EXPECT_TRUE(!owl.IsVisible() && TakesTaps(owl));
    const auto& drawing = cheese.GetNode().Require<SpriteRenderer>();

    owl.Hit();
    cheese.Hit();
    EXPECT_FALSE(TakesTaps(owl));
    // After 0.15 seconds the fade is under way. By 0.4 the object is inactive and its alpha is
    // back at 1, so it would not be transparent if shown again.
    RunFor(0.15);
    EXPECT_TRUE(cheese.GetNode().IsActive());
    EXPECT_LT(drawing.Alpha(), 1);
    RunFor(0.25);
    EXPECT_FALSE(cheese.GetNode().IsActive());
    EXPECT_EQ(drawing.Alpha(), 1);
}

TEST_F(EpisodeHolderTest, AConditionalTargetWaitsForItsCondition) {
    holder.Initialize({"cheese", "mouse"}, {"cheese", "mouse"});
    EXPECT_FALSE(TakesTaps(mouse));
    cheese.Hit();
    EXPECT_TRUE(TakesTaps(mouse));
}

TEST_F(EpisodeHolderTest, AShakePausesBeforeEachWobbleAndHidingStraightensTheObject) {
    holder.Initialize({"cheese"}, {"cheese"});
    cheese.Shake(true);
    // Checks at 3.9 and 8.5 seconds find the object straight, and those at 4.1 and 8.7 find it
    // turned.
    for (const double pause : {3.9, 4.4}) {
        RunFor(pause);
        EXPECT_NEAR(cheese.GetNode().Rotation(), 15, 0.01);
        RunFor(0.2);
        EXPECT_GT(std::abs(cheese.GetNode().Rotation() - 15), 1);
    }

    cheese.Show(false);
    EXPECT_FALSE(cheese.IsShaking());
    EXPECT_EQ(cheese.GetNode().Rotation(), 15);
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Gameplay
