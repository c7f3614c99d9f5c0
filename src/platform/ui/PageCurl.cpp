#include "platform/ui/PageCurl.h"

#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"

#include <array>
#include <numbers>

namespace Platform {
namespace {

using Polygon = std::vector<Vertex>;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Far = 1e6F;
constexpr int SlicesPerQuarter = 8;
/// Of the page's width.
constexpr float WidestRoll = 0.1F;
constexpr float TightestRoll = 0.03F;
constexpr float ShadowReach = 0.3F;
/// How much darker the paper is where it stands upright.
constexpr float Shading = 0.3F;
constexpr Color GroundShadow{0, 0, 0, 0.55F};
constexpr Color FlapShadow{0, 0, 0, 0.05F};
constexpr int FlapShadowSteps = 6;

/// The cylinder that a right-hand page is rolled over; a left-hand one is its mirror image. The depth of a point of
/// the paper is how far it lies beyond the line where the paper leaves the book.
class Roll {
public:
    Roll(const Rect& page, Vec2 pulled, float side) : side(side) {
        const Vec2 rest = page.At({1, 0});
        const Vec2 middle = (rest + pulled) / 2.0F;
        const float pull = glm::distance(rest, pulled);
        normal = pull > 0 ? (rest - pulled) / pull : Vec2(1, 0);
        // The roll tightens near the spine, which must stay flat.
        const float room =
            std::min(glm::dot(middle - page.At({0, 0}), normal), glm::dot(middle - page.At({0, 1}), normal));
        const float toGo = Clamp01(glm::distance(pulled, Vec2(-rest.x, rest.y)) / page.width);
        radius =
            std::min({page.width * WidestRoll, pull / 4, std::max(2 * room / Pi, page.width * TightestRoll * toGo)});
        radius = std::max(radius, 1 / Far);
        origin = middle - normal * QuarterTurn();
    }

    float Radius() const { return radius; }
    float QuarterTurn() const { return radius * Pi / 2; }
    Vec2 Normal() const { return normal; }
    float Depth(const Vertex& vertex) const { return glm::dot(Vec2(vertex.position) - origin, normal); }

    /// The part of `polygon` between two depths.
    Polygon Slice(const Polygon& polygon, float from, float to) const { return Cut(Cut(polygon, from, 1), to, -1); }

    /// Where a point of the paper is seen, and how light.
    Vertex Bend(Vertex vertex) const {
        const float depth = Depth(vertex);
        if (depth > 0) {
            const float angle = std::min(depth / radius, Pi);
            const float seen = radius * std::sin(angle) - std::max(depth - Pi * radius, 0.0F);
            vertex.position += Vec3(normal * (seen - depth), 0);
            const float light = 1 - Shading * std::sin(angle) * std::sin(angle);
            vertex.color = {vertex.color.r * light, vertex.color.g * light, vertex.color.b * light, vertex.color.a};
        }
        return vertex;
    }

    void Draw(DrawList& list, const TexturePtr& texture, Polygon polygon) const {
        std::vector<int> fan;
        for (int corner = 2; corner < std::ssize(polygon); ++corner) {
            fan.insert(fan.end(), {0, corner - 1, corner});
        }
        for (Vertex& vertex : polygon) {
            vertex.position.x *= side;
        }
        if (!fan.empty()) {
            list.AddTriangles(texture, polygon, fan);
        }
    }

    /// Draws what lies between two depths, bent and then moved by `offset`.
    void DrawBent(DrawList& list, const TexturePtr& texture, const Polygon& paper, float from, float to,
                  Vec2 offset = {}) const {
        Polygon slice = Slice(paper, from, to);
        for (Vertex& vertex : slice) {
            vertex = Bend(vertex);
            vertex.position += Vec3(offset, 0);
        }
        Draw(list, texture, std::move(slice));
    }

    /// The half of the paper that still faces up, or the half that has gone over the top.
    void DrawHalf(DrawList& list, const TexturePtr& texture, const Polygon& paper, bool over, Vec2 offset = {}) const {
        const float start = over ? QuarterTurn() : 0;
        const float step = QuarterTurn() / SlicesPerQuarter;
        DrawBent(list, texture, paper, over ? 2 * start : -Far, over ? Far : 0, offset);
        for (int slice = 0; slice < SlicesPerQuarter; ++slice) {
            const float from = start + step * static_cast<float>(slice);
            DrawBent(list, texture, paper, from, from + step, offset);
        }
    }

private:
    Polygon Cut(const Polygon& polygon, float depth, float keep) const {
        Polygon kept;
        for (size_t index = 0; index < polygon.size(); ++index) {
            const Vertex& from = polygon[index];
            const Vertex& to = polygon[(index + 1) % polygon.size()];
            const float fromDistance = (Depth(from) - depth) * keep;
            const float toDistance = (Depth(to) - depth) * keep;
            if (fromDistance >= 0) {
                kept.push_back(from);
            }
            if ((fromDistance >= 0) != (toDistance >= 0)) {
                const float share = fromDistance / (fromDistance - toDistance);
                kept.push_back({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share), from.color});
            }
        }
        return kept;
    }

    float side;
    Vec2 normal{0};
    Vec2 origin{0};
    float radius = 0;
};

constexpr auto Corners = std::to_array<Vec2>({{0, 0}, {1, 0}, {1, 1}, {0, 1}});

Polygon Plain(const Rect& rect, Color color) {
    Polygon polygon;
    for (const Vec2& corner : Corners) {
        polygon.push_back({Vec3(rect.At(corner), 0), {}, color});
    }
    return polygon;
}

/// `faceSide` is the side of the spine on which the face rests.
void DrawFace(DrawList& list, const Roll& roll, const Node& book, Node& face, float faceSide, bool over) {
    for (const Image* image : face.GetAllInChildren<Image>(true)) {
        const SpritePtr& sprite = image->GetSprite();
        if (!sprite || !sprite->IsLoaded()) {
            continue;
        }
        const Node& node = image->GetNode();
        Polygon paper;
        for (const Vec2& corner : Corners) {
            const Vec3 point = book.ToLocal(node.ToWorld(Vec3(node.LocalRect().At(corner), 0)));
            paper.push_back({Vec3(point.x * faceSide, point.y, 0), sprite->Uv(corner), image->GetColor()});
        }
        roll.DrawHalf(list, sprite->GetTexture(), paper, over);
    }
}

/// On the page that is being uncovered.
void DrawGroundShadow(DrawList& list, const Roll& roll, const Rect& page) {
    const float reach = std::min(page.width * ShadowReach, 4 * roll.Radius());
    Polygon shadow = roll.Slice(Plain(page, GroundShadow), 0, reach);
    for (Vertex& vertex : shadow) {
        vertex.color.a *= Clamp01(1 - roll.Depth(vertex) / reach);
    }
    roll.Draw(list, nullptr, std::move(shadow));
}

/// Beneath the part that has gone over the top.
void DrawFlapShadow(DrawList& list, const Roll& roll, const Rect& page) {
    for (int step = 1; step <= FlapShadowSteps; ++step) {
        const Vec2 offset = -roll.Normal() * roll.Radius() * static_cast<float>(step) / (2.0F * FlapShadowSteps);
        roll.DrawHalf(list, nullptr, Plain(page, FlapShadow), true, offset);
    }
}

} // namespace

NYRA_COMPONENT(PageCurl)

void PageCurl::Emit(DrawList& list, Color /*shade*/) {
    if (!turn) {
        return;
    }
    const Rect book = GetNode().LocalRect();
    const Rect page = Rect::FromCorners({0, book.y}, book.Max());
    const Roll roll(page, {turn->corner.x * turn->side, turn->corner.y}, turn->side);
    DrawGroundShadow(list, roll, page);
    DrawFace(list, roll, GetNode(), *turn->top, turn->side, false);
    DrawFlapShadow(list, roll, page);
    DrawFace(list, roll, GetNode(), *turn->underside, -turn->side, true);
}

} // namespace Platform
