/*
 * Checks circle and collider queries against a turned, scaled box and a triangle whose tip reaches
 * into it.
 */
#include "platform/physics/Collider.h"

#include "support/WorldTest.h"

namespace Platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ColliderTest = Testing::WorldTest;

TEST_F(ColliderTest, QueriesFollowShapeTransformAndActivity) {
    auto& bar =
        Make(R"({"at": [10, 0], "rotation": 90, "scale": 2, "Collider": {"size": [4, 1]}})").Require<Collider>();
    auto& wedge = Make(R"({"Collider": {"pieces": [[[0, 0], [9.5, 0], [0, 9]]]}})").Require<Collider>();
    // Scaled to 8 by 2 and turned upright, the bar ends at y = 4; the circle reaches down to 3.9.
    EXPECT_THAT(Physics::OverlapCircle({10, 4.3F}, 0.4F), ElementsAre(&bar));
    // Inside the wedge's bounding box but beyond its slanted side.
    EXPECT_THAT(Physics::OverlapCircle({6, 6}, 0.4F), IsEmpty());
    EXPECT_THAT(Physics::OverlapCircle({1, 1}, 0), ElementsAre(&wedge));
    EXPECT_THAT(Physics::Overlapping(bar), ElementsAre(&wedge));
    wedge.SetActive(false);
    EXPECT_THAT(Physics::Overlapping(bar), IsEmpty());
    EXPECT_NEAR(bar.Bounds().height, 8, 1e-4);
}

} // namespace
} // namespace Platform
