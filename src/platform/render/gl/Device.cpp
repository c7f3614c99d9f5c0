/*
 * Plays recorded passes as GL calls. A frame lists its packed textures with the sprite cache,
 * drops the copies of dead textures and readies the others; only then is the target bound, and
 * each pass is arranged by the batcher, loaded into the shared buffers and drawn. Masks and render
 * textures go through the same functions again with another target: a mask in the middle of its
 * pass's calls, a render texture before the target is bound. They share the GL state, so the order
 * of these steps matters.
 */
#include "platform/render/gl/Device.h"

#include "platform/render/AlphaTexture.h"

#include <array>
#include <cstddef>

namespace Platform {
namespace {

constexpr Color Black{0, 0, 0, 1};
constexpr Color Nothing{0, 0, 0, 0};

/// Left, bottom, right and top in the framebuffer's own rows.
Vec4 Edges(const Rect& rect, glm::ivec2 size, bool flipped) {
    // In a target 100 high, a rect with y 10 and height 30 spans 10 to 40, or 60 to 90 when
    // flipped.
    const float bottom = flipped ? static_cast<float>(size.y) - rect.y - rect.height : rect.y;
    return {rect.x, bottom, rect.x + rect.width, bottom + rect.height};
}

void SetBox(void (*setter)(GLint, GLint, GLsizei, GLsizei), Vec4 edges) {
    // Rounds the edges rather than the size, so that neighbours still meet: 0 to 10.4 and 10.4 to
    // 20.8 become 0 to 10 and 10 to 21. GL rejects a negative size and would keep the old box,
    // hence the zero below.
    const glm::ivec4 box(glm::round(edges));
    setter(box.x, box.y, std::max(box.z - box.x, 0), std::max(box.w - box.y, 0));
}

void Clear(Vec4 edges, Color color) {
    // A clear ignores the viewport and obeys only the scissor. The test stays on afterwards, and
    // Apply counts on that, since it sets just the box.
    glEnable(GL_SCISSOR_TEST);
    SetBox(glScissor, edges);
    // Multiplied by its alpha, as the blend function expects of all colours: white at half alpha
    // is stored as 0.5 in all four channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Bind(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

const void* Offset(std::size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer in the place of a pointer.
    return reinterpret_cast<const void*>(bytes);
}

/// All the pixels at which that mask is read.
Rect MaskedArea(std::span<const Batcher::Call> calls, MaskId mask) {
    std::optional<Rect> area;
    for (const Batcher::Call& call : calls) {
        if (call.state.mask == mask) {
            // Starts from the first call's bounds, as an empty rect would stretch the area to the
            // origin. At least one call must read the mask, or there is no area to return;
            // PrepareMask is only asked for the mask of such a call.
            area = area.value_or(call.bounds).Union(call.bounds);
        }
    }
    return Rect::FromCorners(glm::floor(area->Min()), glm::ceil(area->Max()));
}

/// Into the bound texture, one byte a texel, sampled as black with that alpha.
void UploadAlpha(const AlphaTexture& texture) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ZERO);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    // Rows follow each other without padding. At the default alignment of 4, a row 5 texels wide
    // would be taken to fill 8 bytes, and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.Alpha().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

/// With the smaller levels halved here rather than by the driver, which in software can take longer over one picture
/// than over a frame.
void UploadPixels(const Bitmap& pixels, bool withLevels) {
    const auto define = [](int level, const Bitmap& each) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, each.Width(), each.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     each.Pixels().data());
    };
    define(0, pixels);
    if (!withLevels) {
        return;
    }
    // Each level is made from the one before it, not from the full picture, so that the work
    // shrinks by about four each time.
    Bitmap smaller = Mipmaps::HalveDown(pixels);
    for (int level = 1; level < Mipmaps::Levels; ++level) {
        define(level, smaller);
        if (level + 1 < Mipmaps::Levels) {
            smaller = Mipmaps::HalveDown(smaller);
        }
    }
}

} // namespace

// The batcher holds a reference to the sprites and a function that captures this device, so the
// device must stay at the address where it was built.
Device::Device() : batcher(sprites, [this](const Texture& texture) { return NameOf(texture); }) {
    using Corner = Batcher::GlVertex;
    // The attribute pointers below remember the buffer that is bound here. Both buffers stay
    // bound, and Load and Draw use them without binding them again.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    glVertexAttribPointer(Program::Position, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), Offset(offsetof(Corner, position)));
    glVertexAttribPointer(Program::Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), Offset(offsetof(Corner, uv)));
    glVertexAttribPointer(Program::Edge, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), Offset(offsetof(Corner, edge)));
    glVertexAttribPointer(Program::Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), Offset(offsetof(Corner, color)));
    for (const GLuint attribute : {Program::Position, Program::Uv, Program::Edge, Program::Tint}) {
        glEnableVertexAttribArray(attribute);
    }
    // Adds the source as it is and scales what lies beneath by one minus its alpha, which is right
    // only for colours already multiplied by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

void Device::DrawToWindow(std::span<const Pass> passes, glm::ivec2 size) {
    DrawFrame(passes, {0, size, false});
}

Bitmap Device::DrawToBitmap(std::span<const Pass> passes, glm::ivec2 size) {
    const Surface surface(size);
    DrawFrame(passes, TargetOf(surface));
    return surface.Read();
}

Device::Target Device::TargetOf(const Surface& surface) {
    return {surface.FramebufferName(), surface.Size(), true};
}

void Device::DrawFrame(std::span<const Pass> passes, const Target& target) {
    // Draw counts up from here, so the total includes the calls for masks, blurs and render
    // textures.
    drawCalls = 0;
    // A window shows the next frame soon after; a picture that is read back must be finished.
    sprites.BeginFrame(target.framebuffer == 0);
    for (const Pass& pass : passes) {
        for (const DrawList::Batch& batch : pass.list.Batches()) {
            if (const auto* packed = dynamic_cast<const PackedTexture*>(batch.paint.texture.get())) {
                sprites.List(*packed);
            }
        }
    }
    // The copies are keyed by address. A new texture may get the address of a dead one, and with
    // an equal revision it would pass for uploaded and show the old picture, so this comes before
    // any texture is prepared.
    std::erase_if(textures, [](const auto& entry) { return entry.second.owner.expired(); });
    DrawPasses(passes, target, Black);
}

bool Device::DrawPasses(std::span<const Pass> passes, const Target& target, Color background) {
    // Done for all passes before the target is bound, because painting a render texture comes back
    // into this function and changes the framebuffer, the viewport, the batcher's calls and the
    // buffers.
    for (const Pass& pass : passes) {
        PrepareTextures(pass.list);
    }
    bool whole = true;

    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    Clear({0, 0, target.size.x, target.size.y}, background);
    for (const Pass& pass : passes) {
        const Vec4 viewport = Edges(pass.list.Viewport(), target.size, target.flipped);
        SetBox(glViewport, viewport);
        if (pass.background) {
            Clear(viewport, *pass.background);
        }
        // A mask's id is an index into its own list, so the same number means another mask in the
        // next pass. The surfaces are kept for reuse; only what they hold is forgotten.
        for (auto& [depth, slot] : maskSlots) {
            slot.holds = Paint::NoMask;
        }
        Load(pass.list);
        // The batcher answers for its latest list only, so it is asked before the next Load.
        whole = whole && !batcher.DrewCoarser();
        MakeCalls(pass.list, Paint::NoMask, target);
    }
    return whole;
}

void Device::MakeCalls(const DrawList& list, MaskId shapeOf, const Target& target) {
    for (const Batcher::Call& call : batcher.Calls()) {
        if (call.state.shapeOf != shapeOf) {
            continue;
        }
        // Comes before Apply, since painting the mask changes the program, the textures and the
        // scissor. A mask whose shape is itself masked comes back here, and the inner one is
        // finished and bound before the outer one is bound.
        if (call.state.mask != Paint::NoMask) {
            Bind(Program::MaskUnit, PrepareMask(list, call.state.mask, target));
        }
        Apply(call.state, list.Viewport(), target);
        if (call.opaque) {
            glDisable(GL_BLEND);
        }
        Draw(call);
        // Blending is on between calls, so that a mask painted for the next call starts with it.
        glEnable(GL_BLEND);
    }
}

void Device::Apply(const Batcher::State& state, const Rect& viewport, const Target& target) {
    const Program::Uniforms& uniforms = Use(state.features);
    glUniform1f(uniforms.flip, target.flipped ? -1 : 1);
    Bind(Program::PictureUnit, state.texture);

    const Vec4 clip = Edges(state.clip.value_or(viewport), target.size, target.flipped);
    // The limit avoids a division by zero: a softness of 20 gives 0.05, and one of 0 gives 100,
    // which is practically a hard edge.
    const Vec2 sharpness = 1.0F / glm::max(state.clipSoftness, Vec2(0.01F));
    // Rounded before it is turned over, so that it takes the pixels that the batcher cut pieces to.
    SetBox(glScissor, Edges(ScissorOf(state.clip.value_or(viewport)), target.size, target.flipped));
    glUniform4f(uniforms.clip, clip.x, clip.y, clip.z, clip.w);
    glUniform2f(uniforms.clipSharpness, sharpness.x, sharpness.y);

    (state.cullBackFaces ? glEnable : glDisable)(GL_CULL_FACE);
    // Turning the picture over mirrors its triangles, so those that ran counterclockwise now run
    // clockwise.
    glFrontFace(target.flipped ? GL_CW : GL_CCW);
}

void Device::Draw(const Batcher::Call& call) {
    ++drawCalls;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                   Offset(call.firstIndex * sizeof(std::uint32_t)));
}

GLuint Device::PrepareMask(const DrawList& list, MaskId id, const Target& target) {
    // Masks of one depth take turns on one surface. If calls need masks 1, 2 and 1 again at the
    // same depth, mask 1 is painted twice.
    const int depth = list.MaskDepths()[id];
    auto found = maskSlots.find(depth);
    if (found == maskSlots.end() || found->second.surface.Size() != target.size) {
        found = maskSlots.insert_or_assign(depth, MaskSlot{Surface(target.size)}).first;
    }
    // Stays valid while MakeCalls below adds slots for other depths, as a map does not move its
    // elements.
    MaskSlot& slot = found->second;
    if (slot.holds != id) {
        slot.holds = id;
        glBindFramebuffer(GL_FRAMEBUFFER, slot.surface.FramebufferName());
        // Clears only where the mask is read; the rest may keep pixels of an earlier mask.
        Clear(Edges(MaskedArea(batcher.Calls(), id), target.size, target.flipped), Nothing);
        MakeCalls(list, id, {slot.surface.FramebufferName(), target.size, target.flipped});
        // The viewport needs no restoring, because the mask has the size and the orientation of
        // the target.
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    }
    return slot.surface.TextureName();
}

void Device::Blur(Surface& surface, std::span<const float> offsets) {
    if (offsets.empty()) {
        return;
    }
    const Vec2 size(surface.Size());
    const Rect whole{0, 0, size.x, size.y};
    // With no transform, corners at -1 and 1 cover the whole surface.
    DrawList quad(Mat4(1), whole);
    quad.AddQuads(nullptr,
                  std::array<Vertex, 4>{
                      {{{-1, -1, 0}, {0, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}}}});
    // Replaces the batcher's calls and the buffers' contents, so a blur must not come between the
    // Load of a list and its drawing.
    Load(quad);

    Surface spare(surface.Size());
    const Program::Uniforms& uniforms = Use(Program::Blurred);
    glUniform1f(uniforms.flip, 1);
    glViewport(0, 0, surface.Size().x, surface.Size().y);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    // Each step overwrites every pixel, so the spare surface need not be cleared first.
    glDisable(GL_BLEND);
    for (const float offset : offsets) {
        // Half a texel further, each sample is already the mean of four.
        const Vec2 step = (std::max(offset, 0.0F) + 0.5F) / size;
        // In shares of the surface: an offset of 1 on a width of 200 gives 1.5 / 200 = 0.0075.
        glUniform2f(uniforms.blurStep, step.x, step.y);
        glBindFramebuffer(GL_FRAMEBUFFER, spare.FramebufferName());
        Bind(Program::PictureUnit, surface.TextureName());
        Draw(batcher.Calls().front());
        // The result is now in the caller's surface, ready to be read by the next step, and the
        // older picture becomes the next target.
        std::swap(surface, spare);
    }
    glEnable(GL_BLEND);
}

void Device::Load(const DrawList& list) {
    batcher.Arrange(list);
    // The buffers only grow, so that the driver need not find new room for each list.
    const auto fill = [](GLenum buffer, std::size_t& capacity, std::span<const std::byte> bytes) {
        if (bytes.size() > capacity) {
            // From 1000 bytes, a need of 1200 makes it 2000 and a need of 5000 makes it 5000.
            capacity = std::max(bytes.size(), 2 * capacity);
            glBufferData(buffer, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
        }
        glBufferSubData(buffer, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
    };
    fill(GL_ARRAY_BUFFER, vertexBytes, std::as_bytes(batcher.Vertices()));
    fill(GL_ELEMENT_ARRAY_BUFFER, indexBytes, std::as_bytes(batcher.Indices()));
}

void Device::PrepareTextures(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) {
        Prepare(batch.paint.texture);
    }
    for (const TexturePtr& texture : list.Prepared()) {
        Prepare(texture);
    }
}

void Device::Prepare(const TexturePtr& texture) {
    if (!texture || dynamic_cast<const PackedTexture*>(texture.get()) != nullptr) {
        return;
    }
    // The reference survives the textures that painting may add, since an unordered map keeps its
    // elements in place when it grows. A new entry has revision 0, which stands for nothing
    // uploaded yet.
    Resident& resident = textures[texture.get()];
    resident.owner = texture;
    if (auto* renderTexture = dynamic_cast<RenderTexture*>(texture.get())) {
        PaintPending(*renderTexture, resident);
    } else if (resident.revision != texture->Revision()) {
        Upload(*texture, resident);
    }
}

void Device::Upload(const Texture& texture, Resident& resident) {
    const TextureOptions& options = texture.Options();
    if (!resident.uploaded) {
        resident.uploaded.emplace();
    }
    Bind(Program::PictureUnit, resident.uploaded->Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Names just the levels that UploadPixels defines. With the default limit GL would expect the
    // chain down to one texel and treat the texture as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, options.mipmaps ? Mipmaps::Levels - 1 : 0);
    if (const auto* alpha = dynamic_cast<const AlphaTexture*>(&texture)) {
        UploadAlpha(*alpha);
    } else {
        UploadPixels(texture.Pixels(), options.mipmaps);
    }
    resident.revision = texture.Revision();
}

void Device::PaintPending(RenderTexture& texture, Resident& resident) {
    // Made even if the painting has to wait, because NameOf needs a name to give meanwhile.
    if (!resident.painted) {
        resident.painted.emplace(glm::ivec2(texture.Width(), texture.Height()));
    }
    // It is painted once, so it waits for a frame that leaves out none of its pictures: one under the loading panel,
    // which covers it meanwhile, would keep a still without the pictures that are being unpacked.
    if (sprites.LeavesOut()) {
        return;
    }
    if (auto pending = texture.TakePending()) {
        const bool whole = DrawPasses(pending->passes, TargetOf(*resident.painted), Nothing);
        Blur(*resident.painted, pending->blurOffsets);
        if (!whole) {
            // Puts the passes back, so that a later frame paints them again. Until then the
            // coarser painting is shown.
            texture.PaintAgain(std::move(*pending));
        }
    }
}

GLuint Device::NameOf(const Texture& texture) const {
    // Throws for a texture that was never prepared, so PrepareTextures must come before the
    // batcher arranges the list.
    const Resident& resident = textures.at(&texture);
    return resident.painted ? resident.painted->TextureName() : resident.uploaded->Name();
}

const Program::Uniforms& Device::Use(unsigned features) {
    // Builds a program only when its set of features is first used, and keeps it for later calls.
    return programs.try_emplace(features, features).first->second.Use();
}

} // namespace Platform
