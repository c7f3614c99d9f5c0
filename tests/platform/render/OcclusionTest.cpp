#include "platform/render/gl/Occlusion.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using namespace Platform;

/// Sides of powers of two, so that pixels go to the clip space and back exactly.
constexpr Rect Target{0, 0, 1024, 512};

float AreaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// Opaque rectangles of plain colour, back to front, cut into pieces as the batcher does.
struct Scene {
    explicit Scene(std::span<const Rect> rects) {
        for (const Rect& rect : rects) {
            list.AddRect(rect, Color::White());
        }
        const auto& indices = list.Indices();
        for (const DrawList::Batch& batch : list.Batches()) {
            for (std::size_t quad = batch.firstIndex; quad < batch.firstIndex + batch.indexCount; quad += 6) {
                const auto corner = [&](std::size_t index) { return list.Vertices()[indices[quad + index]]; };
                pieces.emplace_back(batch, Piece::Corners{corner(0), corner(1), corner(2), corner(5)}, Target);
            }
        }
    }

    DrawList list{glm::orthoLH_NO(0.0F, Target.width, 0.0F, Target.height, -1.0F, 1.0F), Target};
    std::vector<Piece> pieces;
};

TEST(OcclusionTest, WhatLiesUnderOpaqueRectanglesIsCutAwayWhereverOnTheTargetTheyLie) {
    // A backdrop, a small square, and large rectangles in one row or column that hide the squares. Each rectangle
    // spans several cells of the grid that the covers are looked up in, and the backdrop may leave the target's corner
    // free, so that the grid does not start there.
    struct Case {
        Rect backdrop;
        std::vector<Rect> covers;
    };
    const std::vector<Case> cases{
        {Target, {{40, 100, 100, 100}, {300, 100, 130, 100}, {600, 100, 100, 100}, {900, 100, 124, 100}}},
        {Target, {{700, 0, 200, 70}, {700, 130, 200, 90}, {700, 400, 200, 112}}},
        {{300, 200, 600, 250}, {{320, 260, 90, 60}, {500, 260, 150, 60}, {830, 260, 70, 60}}},
    };
    for (const auto& [backdrop, covers] : cases) {
        std::vector<Rect> rects{backdrop};
        for (const Rect& cover : covers) {
            // Hidden in the far corner, where a search that starts from the cover's own corner would not look.
            rects.push_back({cover.x + cover.width - 12, cover.y + cover.height - 12, 10, 10});
        }
        rects.insert(rects.end(), covers.begin(), covers.end());
        const Scene scene(rects);

        Occlusion occlusion;
        const std::span<const Piece> kept = occlusion.Trim(scene.pieces);
        float area = 0;
        for (const Piece& piece : kept) {
            area += AreaOf(piece.bounds);
        }
        // No square is left, nothing is painted twice, and nothing is left out.
        EXPECT_EQ(area, AreaOf(backdrop));
        for (const Rect& cover : covers) {
            EXPECT_TRUE(std::ranges::any_of(kept, [&](const Piece& piece) { return piece.bounds == cover; }));
        }
    }
}

} // namespace
