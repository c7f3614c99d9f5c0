#pragma once

#include "platform/render/RenderTexture.h"
#include "platform/render/gl/Batcher.h"
#include "platform/render/gl/Program.h"
#include "platform/render/gl/Surface.h"

#include <map>
#include <unordered_map>

namespace Platform {

/// Plays recorded passes on the graphics driver, and keeps its copies of the textures.
/// Its context must be current for all of its life.
class Device {
public:
    Device();

    void DrawToWindow(std::span<const Pass> passes, glm::ivec2 size);
    Bitmap DrawToBitmap(std::span<const Pass> passes, glm::ivec2 size);

    /// Of the last frame.
    int DrawCalls() const { return drawCalls; }

private:
    /// Framebuffer 0 is the window. Every other is drawn upside down, so that its top row comes first as in a Bitmap.
    struct Target {
        GLuint framebuffer;
        glm::ivec2 size;
        bool flipped;
    };

    /// The copy of a texture that is not packed, kept for as long as that lives.
    struct Resident {
        std::weak_ptr<Texture> owner;
        std::uint64_t revision = 0;
        std::optional<GlTexture> uploaded;
        std::optional<Surface> painted;
    };

    /// Holds the mask that was last needed at one depth of nesting.
    struct MaskSlot {
        Surface surface;
        MaskId holds = Paint::NoMask;
    };

    static Target TargetOf(const Surface& surface);

    void DrawFrame(std::span<const Pass> passes, const Target& target);
    /// False when a picture was drawn from a coarser level than it needs, while the finer one is unpacked.
    bool DrawPasses(std::span<const Pass> passes, const Target& target, Color background);
    /// Makes the calls that are that mask's shape, or those that are shown.
    void MakeCalls(const DrawList& list, MaskId shapeOf, const Target& target);
    void Apply(const Batcher::State& state, const Rect& viewport, const Target& target);
    void Draw(const Batcher::Call& call);
    GLuint PrepareMask(const DrawList& list, MaskId id, const Target& target);
    void Blur(Surface& surface, std::span<const float> offsets);
    void Load(const DrawList& list);

    /// Uploads or paints what the list draws, and what it asks to be got ready.
    void PrepareTextures(const DrawList& list);
    void Prepare(const TexturePtr& texture);
    void Upload(const Texture& texture, Resident& resident);
    void PaintPending(RenderTexture& texture, Resident& resident);
    GLuint NameOf(const Texture& texture) const;
    const Program::Uniforms& Use(unsigned features);

    GlBuffer vertexBuffer;
    GlBuffer indexBuffer;
    /// How much the buffers hold.
    std::size_t vertexBytes = 0;
    std::size_t indexBytes = 0;
    std::map<unsigned, Program> programs;
    std::unordered_map<const Texture*, Resident> textures;
    std::map<int, MaskSlot> maskSlots;
    SpriteCache sprites;
    Batcher batcher;
    int drawCalls = 0;
};

} // namespace Platform
