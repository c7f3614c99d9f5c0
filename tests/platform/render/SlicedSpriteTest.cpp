#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

namespace {

using namespace Platform;

/// A button's sprite: 320 x 160 with round ends, sliced 68, 66, 68, 70 from the left, top, right and bottom.
SpritePtr Button() {
    const auto texture = std::make_shared<Texture>(Bitmap(320, 160, Pixel::FromColor(Color::White())));
    SpritePtr sprite = Sprite::FromTexture(texture);
    SpriteFrame frame = sprite->Frame();
    frame.border = {.left = 68, .top = 66, .right = 68, .bottom = 70};
    sprite->SetFrame(frame);
    return sprite;
}

/// Texels per unit along x and y of each quad drawn.
std::vector<Vec2> Densities(const DrawList& list, Vec2 textureSize) {
    std::vector<Vec2> densities;
    const auto& corners = list.Vertices();
    for (std::size_t quad = 0; quad + 4 <= corners.size(); quad += 4) {
        const Vec2 span = Vec2(corners[quad + 2].clipPosition) - Vec2(corners[quad].clipPosition);
        densities.push_back(glm::abs((corners[quad + 2].uv - corners[quad].uv) * textureSize / span));
    }
    return densities;
}

TEST(SlicedSpriteTest, NoPartIsSqueezedMoreThanTheCornersSoAllShareOneLevelOfThePicture) {
    const SpritePtr button = Button();
    // Sizes, the border scale asked for, the scale at which the corners are drawn, and the quads that draw it: along
    // an axis where the borders are drawn in proportion to the whole, one quad draws all three parts.
    const std::tuple<Vec2, float, float, std::size_t> cases[] = {
        {{560, 150}, 1, 150.0F / 160, 3}, {{340, 150}, 1, 150.0F / 160, 3}, {{520, 160}, 1, 1, 3},
        {{560, 150}, 0.8F, 0.8F, 9},      {{1000, 400}, 1, 1, 9},           {{200, 100}, 1, 200.0F / 320, 1},
        {{320, 40}, 1, 0.25F, 3},
    };
    for (const auto& [size, borderScale, cornerScale, quads] : cases) {
        DrawList list(Mat4(1), {0, 0, 2000, 2000});
        list.AddSlicedSprite(*button, {0, 0, size.x, size.y}, Color::White(), borderScale);
        const std::vector<Vec2> densities = Densities(list, {320, 160});
        ASSERT_EQ(densities.size(), quads) << size.x << " x " << size.y;
        const Vec2 corner = densities.front();
        EXPECT_NEAR(corner.x, 1 / cornerScale, 1e-4) << size.x << " x " << size.y;
        EXPECT_NEAR(corner.y, 1 / cornerScale, 1e-4) << size.x << " x " << size.y;
        for (const Vec2& density : densities) {
            EXPECT_LE(density.x, corner.x + 1e-4) << size.x << " x " << size.y;
            EXPECT_LE(density.y, corner.y + 1e-4) << size.x << " x " << size.y;
        }
    }
}

} // namespace
