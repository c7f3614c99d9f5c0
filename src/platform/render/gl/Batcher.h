#pragma once

#include "platform/render/gl/Occlusion.h"

namespace Platform {

/// Turns a draw list into few draw calls. It picks a level of each packed texture, leaves out what is hidden, and
/// draws things out of their turn, together with others like them, wherever that cannot be seen.
class Batcher {
public:
    struct GlVertex {
        Vec4 position;
        Vec2 uv;
        /// For a distance field: its opacity is the distance times x, plus y.
        Vec2 edge;
        Pixel color;
    };

    /// All that has to be the same throughout a draw call.
    struct State {
        /// Of the Program.
        unsigned features = 0;
        GLuint texture = 0;
        bool cullBackFaces = false;
        std::optional<Rect> clip;
        Vec2 clipSoftness;
        MaskId mask = Paint::NoMask;
        MaskId shapeOf = Paint::NoMask;

        bool operator==(const State&) const = default;
    };

    struct Call {
        State state;
        Rect bounds;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        /// Every piece of it hides what lies beneath, so that it is drawn without blending: a software rasteriser
        /// would read and mix every pixel to leave the same colour.
        bool opaque = true;
        /// The last of its runs, which leads back to the others.
        int lastRun = -1;
    };

    /// Gives the device's name for a texture that is not packed.
    using NameOf = std::function<GLuint(const Texture&)>;

    Batcher(SpriteCache& sprites, NameOf nameOf) : sprites(sprites), nameOf(std::move(nameOf)) {}

    void Arrange(const DrawList& list);

    std::span<const GlVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Call> Calls() const { return calls; }
    /// Whether the last list drew a picture from a coarser level than it needs, while the finer one is unpacked.
    bool DrewCoarser() const { return drewCoarser; }

private:
    /// Neighbouring quads, such as the letters of a text, that go into one call together.
    struct Run {
        Rect bounds;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        int previous = -1;
        bool opaque = true;
    };

    void Split(const DrawList& list, const DrawList::Batch& batch);
    State StateOf(const Piece& piece) const;
    void AddVertices(const Piece& piece);
    /// Adds the run to the latest call of its state that it can join without passing anything that it overlaps.
    void Schedule(const State& state, Run run);
    bool Overlaps(const Call& call, const Rect& bounds) const;
    void WriteIndices();

    SpriteCache& sprites;
    NameOf nameOf;
    Occlusion occlusion;
    std::vector<Piece> pieces;
    std::vector<Run> runs;
    std::vector<Call> calls;
    std::vector<GlVertex> vertices;
    std::vector<std::uint32_t> indices;
    bool drewCoarser = false;
};

} // namespace Platform
