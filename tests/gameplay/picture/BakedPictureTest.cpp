/*
 * Loads the prefab of story 0, episode 0 with its Room sprite, and checks that the rectangle in
 * which a hidden object is drawn covers its tap shape.
 */
#include "gameplay/picture/EpisodeHolder.h"
#include "platform/render/SpriteRenderer.h"
#include "support/ContentTest.h"

namespace Com::Pelvanto::Nyra::Gameplay {
namespace {

using BakedPictureTest = Testing::ContentTest;

TEST_F(BakedPictureTest, EveryObjectIsDrawnOverItsTapShape) {
    StartContent();
    auto& holder =
        Instantiate(*Await(Assets().LoadPrefab("Story_0_Episode_0")), world.Scene()).Require<EpisodeHolder>();
    Await(Assets().LoadSprite("Story_0_Episode_0", "Room"));
    holder.Initialize({}, {});

    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(holder.HiddenObjectList().empty());
    for (const auto& view : holder.HiddenObjectList()) {
        const Rect drawn = view->GetNode().Require<SpriteRenderer>().Bounds();
        // Two opposite corners are tested, each 2% inside the tap shape, which leaves a little
        // room at the edge.
        EXPECT_TRUE(drawn.Contains(view->GetBounds().At({0.02F, 0.02F}))) << view->Id();
        EXPECT_TRUE(drawn.Contains(view->GetBounds().At({0.98F, 0.98F}))) << view->Id();
    }
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Gameplay
