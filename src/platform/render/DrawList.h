#pragma once

#include "platform/async/Enum.h"
#include "platform/math/Rect.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Platform {

enum class Blend { Normal, Additive };
NYRA_ENUM(Blend, Normal, Additive)

/// A corner of a triangle, in the space of the list's current transform. Texture coordinates run from the top left.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color{1, 1, 1, 1};
};

/// Names a mask that was recorded in a DrawList.
using MaskId = int;

/// Where the edge of a shape lies in a texture of distances, and how far it is smeared.
struct DistanceEdge {
    /// How many texels outside the shape the level falls to 0; it is 0.5 on the outline.
    static constexpr int Reach = 12;

    float level = 0.5F;
    float softness = 0;
    bool operator==(const DistanceEdge&) const = default;
};

/// Everything but the geometry that decides how a run of triangles looks.
struct Paint {
    static constexpr MaskId NoMask = -1;

    /// Null for plain colour.
    TexturePtr texture;
    /// Set when the texture's alpha holds distances to an outline, as for glyphs.
    std::optional<DistanceEdge> edge;
    Blend blend = Blend::Normal;
    bool greyscale = false;
    bool cullBackFaces = false;
    /// In the target's pixels, from its bottom left.
    std::optional<Rect> clip;
    Vec2 clipSoftness;
    MaskId mask = NoMask;
    bool outsideMask = false;

    bool operator==(const Paint&) const = default;
};

/// What one camera draws, recorded back to front. Recording needs no graphics context.
class DrawList {
public:
    struct PackedVertex {
        Vec4 clipPosition;
        Vec2 uv;
        Pixel color;

        bool operator==(const PackedVertex&) const = default;
    };

    struct Batch {
        Paint paint;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        /// Set when it is not shown, but is part of that mask's shape, whose opacity says how much shows through.
        MaskId shapeOf = Paint::NoMask;

        bool operator==(const Batch&) const = default;
    };

    /// Puts the transform, alpha, blend, greyscale, clip and mask back when it goes out of scope.
    class Scope;

    /// `viewport` is in the target's pixels, from its bottom left.
    DrawList(const Mat4& viewProjection, const Rect& viewport);

    /// Starts again, keeping its memory.
    void Reset(const Mat4& newViewProjection, const Rect& newViewport);
    /// Forgets what was recorded, and so lets go of its textures, keeping its memory.
    void Clear();

    [[nodiscard]] Scope Save();

    /// From the space of the geometry that follows to the world.
    void SetTransform(const Mat4& localToWorld);
    void MultiplyAlpha(float factor) { state.alpha *= factor; }
    float Alpha() const { return state.alpha; }
    void SetBlend(Blend blend) { state.paint.blend = blend; }
    void SetGreyscale(bool greyscale) { state.paint.greyscale = greyscale; }
    /// Leaves out the triangles whose corners run clockwise on the screen.
    void SetCullBackFaces(bool cull) { state.paint.cullBackFaces = cull; }
    /// Narrows the clip to the screen bounds of `rect`, fading over `softness` at its edges. Both are in local space.
    void ClipTo(const Rect& rect, Vec2 softness = {});
    void ClearClip();

    /// Records what `drawShape` draws as a mask instead of showing it. The mask in force applies to it too.
    MaskId RecordMask(const std::function<void()>& drawShape);
    /// Shows what follows only inside the mask, or only outside it.
    void SetMask(MaskId mask, bool outside = false);

    /// Whether what follows would look the same recorded in a list of its own, with the same projection, and then added
    /// here: nothing is faded, clipped, masked or blended otherwise, and the viewport starts at the target's corner.
    bool IsPlain() const;
    /// Adds what another list recorded, as it is. Both have the same projection, and this one is plain.
    void Append(const DrawList& other);
    /// Whether the two draw the same, with the same textures.
    bool DrawsAs(const DrawList& other) const;
    /// Covers the viewport with the texture, a texel to each pixel, whatever the transform.
    void AddCover(const TexturePtr& texture);
    /// Asks the device to get the texture ready in this frame, though nothing here draws it.
    void Prepare(TexturePtr texture) { prepared.push_back(std::move(texture)); }
    const std::vector<TexturePtr>& Prepared() const { return prepared; }
    const Mat4& ViewProjection() const { return viewProjection; }

    /// Whether anything within the local rectangle could be seen.
    bool IsVisible(const Rect& rect) const;

    void AddRect(const Rect& rect, Color color);
    /// Stretches the sprite over `rect`. A sprite that is not loaded adds nothing.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color);
    /// Stretches only the middle of the sprite; its border is drawn `borderScale` times its own size.
    void AddSlicedSprite(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
    /// Four vertices to a quad, in order around it. A null texture is plain white.
    void AddQuads(const TexturePtr& texture, std::span<const Vertex> corners, std::optional<DistanceEdge> edge = {});
    void AddTriangles(const TexturePtr& texture, std::span<const Vertex> corners, std::span<const int> triangles);

    const Rect& Viewport() const { return viewport; }
    const std::vector<PackedVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }
    /// For each mask, how many others it lies within.
    const std::vector<int>& MaskDepths() const { return maskDepths; }

private:
    struct State {
        Mat4 localToClip{1};
        float alpha = 1;
        Paint paint;
        MaskId shapeOf = Paint::NoMask;
    };

    std::uint32_t AddVertices(std::span<const Vertex> corners);
    void Commit(const TexturePtr& texture, std::optional<DistanceEdge> edge, std::size_t firstIndex);
    Rect ToPixels(const Rect& rect) const;

    Mat4 viewProjection;
    Rect viewport;
    State state;
    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<int> maskDepths;
    std::vector<TexturePtr> prepared;
};

class DrawList::Scope {
public:
    explicit Scope(DrawList& list) : list(list), saved(list.state) {}
    ~Scope() { list.state = std::move(saved); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    DrawList& list;
    State saved;
};

} // namespace Platform
