/*
 * Records shapes as vertices, indices and batches, to be drawn later. The Add methods read the
 * current state: its transform and alpha are worked into the vertices at once, while clip, mask
 * and blend go into the batch's paint. Changes of state therefore affect only what is added
 * afterwards. AddQuads and AddTriangles are where geometry enters, and both end in Commit, which
 * extends the last batch when nothing but the geometry differs. Masks are recorded into the same
 * list, and are known by their index in maskDepths.
 */
#include "platform/render/DrawList.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace Platform {
namespace {

// Both triangles share the diagonal from the first corner to the third, so the corners must go
// round the edge, as Quad lays them out.
constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

std::array<Vertex, 4> Quad(Vec2 from, Vec2 to, Vec2 uvFrom, Vec2 uvTo, Color color) {
    return {{{{from.x, from.y, 0}, uvFrom, color},
             {{from.x, to.y, 0}, {uvFrom.x, uvTo.y}, color},
             {{to.x, to.y, 0}, uvTo, color},
             {{to.x, from.y, 0}, {uvTo.x, uvFrom.y}, color}}};
}

/// The lines that cut one axis of a sliced sprite into `parts`, in the rectangle and in the sprite.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> fraction;
    int parts = 3;
};

// A sprite 100 long with borders of 20, drawn 200 long at scale 1, is cut at 0, 20, 180 and 200,
// and at 0, 0.2, 0.8 and 1 of the picture. Drawn 50 long at scale 0.5, it is cut at 10 and 40,
// which are also 0.2 and 0.8 of the whole, so it becomes one part. A side without borders does
// too.
Cuts Cut(float start, float length, float spriteLength, float before, float after, float scale) {
    Cuts cuts{{start, start + before * scale, start + length - after * scale, start + length},
              {0, before / spriteLength, 1 - after / spriteLength, 1}};
    // Where the borders are drawn in proportion to the whole, as when it is shorter than the sprite, the three parts
    // are one even stretch of it, and one quad draws them.
    constexpr float Tolerance = 1e-5F;
    const auto inProportion = [&](int line) {
        return std::abs(cuts.position[line] - start - cuts.fraction[line] * length) <= Tolerance * length;
    };
    if (inProportion(1) && inProportion(2)) {
        // The first part now runs to the far end, and the caller reads no lines beyond it.
        cuts.position[1] = cuts.position[3];
        cuts.fraction[1] = 1;
        cuts.parts = 1;
    }
    return cuts;
}

} // namespace

DrawList::DrawList(const Mat4& viewProjection, const Rect& viewport)
    : viewProjection(viewProjection), viewport(viewport), state{.localToClip = viewProjection} {}

void DrawList::Reset(const Mat4& newViewProjection, const Rect& newViewport) {
    viewProjection = newViewProjection;
    viewport = newViewport;
    state = {.localToClip = viewProjection};
    Clear();
}

// Drops what was recorded but keeps the view and the current state. The vectors keep their
// capacity, so a list that is filled again seldom allocates.
void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    maskDepths.clear();
    prepared.clear();
}

DrawList::Scope DrawList::Save() {
    return Scope(*this);
}

void DrawList::SetTransform(const Mat4& localToWorld) {
    state.localToClip = viewProjection * localToWorld;
}

void DrawList::ClipTo(const Rect& rect, Vec2 softness) {
    const Rect pixels = ToPixels(rect);
    Paint& paint = state.paint;
    // A clip can only shrink: the new one is cut by the one in force, or by itself when there is
    // none.
    paint.clip = pixels.Intersection(paint.clip.value_or(pixels));
    if (rect.width > 0 && rect.height > 0) {
        const Vec2 scale(pixels.width / rect.width, pixels.height / rect.height);
        // Softness is turned into pixels, so 4 on a rectangle 100 wide that covers 200 pixels
        // becomes 8. The greater of the old and the new is kept on each axis.
        paint.clipSoftness = glm::max(paint.clipSoftness, softness * scale);
    }
}

void DrawList::ClearClip() {
    state.paint.clip.reset();
    state.paint.clipSoftness = {};
}

// Batches added while drawShape runs are marked as the mask's shape. The outer mask stays in the
// paint, so a nested shape is itself masked, and its depth is one more than the outer one's,
// starting from 0.
MaskId DrawList::RecordMask(const std::function<void()>& drawShape) {
    const auto scope = Save();
    const MaskId outer = state.paint.mask;
    // The caller's fade and clip must not reach the shape: at alpha 0, for one, nothing would be
    // recorded.
    state.alpha = 1;
    ClearClip();

    state.shapeOf = static_cast<MaskId>(maskDepths.size());
    // The entry has to exist before drawShape runs, since a mask recorded inside takes its id from
    // the size and may look up this depth.
    maskDepths.push_back(outer == Paint::NoMask ? 0 : maskDepths[outer] + 1);
    drawShape();
    return state.shapeOf;
}

void DrawList::SetMask(MaskId mask, bool outside) {
    state.paint.mask = mask;
    state.paint.outsideMask = outside;
}

// Tells whether the state asks for nothing beyond plain drawing in a viewport that starts at the
// origin. The transform is not considered.
bool DrawList::IsPlain() const {
    const Paint& paint = state.paint;
    return state.alpha == 1 && state.shapeOf == Paint::NoMask && !paint.clip && paint.mask == Paint::NoMask &&
           paint.blend == Blend::Normal && !paint.greyscale && !paint.cullBackFaces && viewport.Min() == Vec2();
}

// Copies the other list's drawing as it was recorded, without applying this one's state or view.
// Positions in vectors are shifted: with 8 vertices here, the other's index 2 becomes 10, and
// batches and masks move likewise. The other must not be this same list, whose vectors grow while
// they are read.
void DrawList::Append(const DrawList& other) {
    const auto offset = static_cast<std::uint32_t>(vertices.size());
    const std::size_t firstIndex = indices.size();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) {
        indices.push_back(offset + index);
    }
    const auto firstMask = static_cast<MaskId>(maskDepths.size());
    maskDepths.insert(maskDepths.end(), other.maskDepths.begin(), other.maskDepths.end());
    // NoMask is a mark and not an index, so it must not be shifted.
    const auto moved = [firstMask](MaskId mask) { return mask == Paint::NoMask ? mask : firstMask + mask; };
    for (Batch batch : other.batches) {
        batch.firstIndex += firstIndex;
        batch.paint.mask = moved(batch.paint.mask);
        batch.shapeOf = moved(batch.shapeOf);
        batches.push_back(std::move(batch));
    }
    prepared.insert(prepared.end(), other.prepared.begin(), other.prepared.end());
}

// Compares the recorded drawing and the view. The current state and the prepared entries are left
// out.
bool DrawList::DrawsAs(const DrawList& other) const {
    return viewProjection == other.viewProjection && viewport == other.viewport && vertices == other.vertices &&
           indices == other.indices && batches == other.batches && maskDepths == other.maskDepths;
}

void DrawList::AddCover(const TexturePtr& texture) {
    const auto scope = Save();
    // Without a transform the corners are clip coordinates, so -1 to 1 spans the whole viewport.
    // The texture's v runs downwards here, from 1 at the bottom to 0 at the top. Clip and mask
    // still apply.
    state.localToClip = Mat4(1);
    state.alpha = 1;
    AddQuads(texture, Quad({-1, -1}, {1, 1}, {0, 1}, {1, 0}, Color{1, 1, 1, 1}));
}

// Tests the upright box around the rectangle, so a turned one may pass although it lies just
// outside, but one that shows is not dropped.
bool DrawList::IsVisible(const Rect& rect) const {
    const Rect seen = ToPixels(rect).Intersection(viewport).Intersection(state.paint.clip.value_or(viewport));
    return state.alpha > 0 && !seen.IsEmpty();
}

void DrawList::AddRect(const Rect& rect, Color color) {
    if (color.a > 0 && IsVisible(rect)) {
        AddQuads(nullptr, Quad(rect.Min(), rect.Max(), {}, {}, color));
    }
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color) {
    if (sprite.IsLoaded() && color.a > 0 && IsVisible(rect)) {
        AddQuads(sprite.GetTexture(), Quad(rect.Min(), rect.Max(), sprite.Uv({0, 0}), sprite.Uv({1, 1}), color));
    }
}

void DrawList::AddSlicedSprite(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    if (!sprite.IsLoaded() || color.a <= 0 || rect.width <= 0 || rect.height <= 0 || !IsVisible(rect)) {
        return;
    }
    // Drawn shorter than the sprite, the borders shrink with it rather than squeeze the middle: a squeezed middle would
    // be drawn from a coarser level of the picture than the corners beside it, and show a notch where they meet. They
    // shrink alike on both axes, so that round corners stay round.
    const SpriteBorder& border = sprite.Border();
    // The greatest scale that one axis allows: 50 over a sprite of 100 gives 0.5. Dividing by the
    // borders where they are longer than the sprite keeps the two inner lines from crossing. An
    // axis without borders sets no limit.
    const auto room = [&](float length, float spriteLength, float borders) {
        return borders > 0 ? length / std::max(spriteLength, borders) : borderScale;
    };
    const float scale = std::min({borderScale, room(rect.width, sprite.Size().x, border.left + border.right),
                                  room(rect.height, sprite.Size().y, border.top + border.bottom)});
    const Cuts x = Cut(rect.x, rect.width, sprite.Size().x, border.left, border.right, scale);
    const Cuts y = Cut(rect.y, rect.height, sprite.Size().y, border.bottom, border.top, scale);

    for (int row = 0; row < y.parts; ++row) {
        for (int column = 0; column < x.parts; ++column) {
            const Vec2 from(x.position[column], y.position[row]);
            const Vec2 to(x.position[column + 1], y.position[row + 1]);
            // When the borders fill the whole length, the middle part is empty and is left out.
            if (to.x > from.x && to.y > from.y) {
                AddQuads(sprite.GetTexture(), Quad(from, to, sprite.Uv({x.fraction[column], y.fraction[row]}),
                                                   sprite.Uv({x.fraction[column + 1], y.fraction[row + 1]}), color));
            }
        }
    }
}

// Corners come in fours, in Quad's order. With 8 vertices recorded before, the second quad gets
// the indices 12, 13, 14, 12, 14 and 15.
void DrawList::AddQuads(const TexturePtr& texture, std::span<const Vertex> corners, std::optional<DistanceEdge> edge) {
    if (corners.empty() || state.alpha <= 0) {
        return;
    }
    const std::size_t firstIndex = indices.size();
    const std::uint32_t first = AddVertices(corners);
    for (std::uint32_t quad = 0; quad + 4 <= corners.size(); quad += 4) {
        for (const std::uint32_t index : QuadIndices) {
            indices.push_back(first + quad + index);
        }
    }
    Commit(texture, edge, firstIndex);
}

// The triangles index into `corners`, and are shifted here to where those land in the list.
void DrawList::AddTriangles(const TexturePtr& texture, std::span<const Vertex> corners,
                            std::span<const int> triangles) {
    if (triangles.empty() || state.alpha <= 0) {
        return;
    }
    const std::size_t firstIndex = indices.size();
    const std::uint32_t first = AddVertices(corners);
    for (const int index : triangles) {
        indices.push_back(first + index);
    }
    Commit(texture, std::nullopt, firstIndex);
}

std::uint32_t DrawList::AddVertices(std::span<const Vertex> corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The corners of a quad mostly share one colour, which is turned into bytes once.
    std::optional<Color> last;
    Pixel pixel;
    for (const Vertex& corner : corners) {
        // An empty optional equals no colour, so the first corner always sets the pixel.
        if (corner.color != last) {
            last = corner.color;
            pixel = Pixel::FromColor(corner.color.WithAlpha(corner.color.a * state.alpha));
        }
        // The position stays undivided by w, as perspective needs it for clipping and for the
        // texture.
        vertices.push_back({state.localToClip * Vec4(corner.position, 1), corner.uv, pixel});
    }
    return first;
}

void DrawList::Commit(const TexturePtr& texture, std::optional<DistanceEdge> edge, std::size_t firstIndex) {
    Paint paint = state.paint;
    paint.texture = texture;
    paint.edge = edge;
    const std::size_t count = indices.size() - firstIndex;
    if (!batches.empty()) {
        Batch& last = batches.back();
        // Only the last batch is tried, since joining an earlier one would change the order of
        // drawing. Its indices must end where the new ones start: one of 0 to 6 takes in 6 more
        // from 6 and then counts 12.
        if (last.firstIndex + last.indexCount == firstIndex && last.paint == paint && last.shapeOf == state.shapeOf) {
            last.indexCount += count;
            return;
        }
    }
    batches.push_back({std::move(paint), firstIndex, count, state.shapeOf});
}

// Gives the upright box around the four transformed corners. Clip space runs from -1 to 1, so 0
// lands in the middle: pixel 400 of a viewport 800 wide that starts at 0.
Rect DrawList::ToPixels(const Rect& rect) const {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const float x : {rect.x, rect.x + rect.width}) {
        for (const float y : {rect.y, rect.y + rect.height}) {
            const Vec4 clip = state.localToClip * Vec4(x, y, 0, 1);
            if (clip.w <= 0) {
                return viewport; // Partly behind a perspective camera, so it may cover anything.
            }
            const Vec2 pixel = Vec2(viewport.x, viewport.y) +
                               (Vec2(clip) / clip.w + 1.0F) * 0.5F * Vec2(viewport.width, viewport.height);
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
    }
    return Rect::FromCorners(low, high);
}

} // namespace Platform
