#include "platform/render/gl/Device.h"

#include <array>
#include <cstddef>

namespace Platform {
namespace {

/// Deeper mipmaps would mix neighbouring sprites of an atlas.
constexpr int DeepestMipmap = 3;
constexpr Color Black{0, 0, 0, 1};
constexpr Color Nothing{0, 0, 0, 0};

/// Left, bottom, right and top in the framebuffer's own rows.
Vec4 Edges(const Rect& rect, glm::ivec2 size, bool flipped) {
    const float bottom = flipped ? static_cast<float>(size.y) - rect.y - rect.height : rect.y;
    return {rect.x, bottom, rect.x + rect.width, bottom + rect.height};
}

void SetBox(void (*setter)(GLint, GLint, GLsizei, GLsizei), Vec4 edges) {
    const glm::ivec4 box(glm::round(edges));
    setter(box.x, box.y, std::max(box.z - box.x, 0), std::max(box.w - box.y, 0));
}

void Clear(Vec4 edges, Color color) {
    glEnable(GL_SCISSOR_TEST);
    SetBox(glScissor, edges);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Bind(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void DrawRange(const DrawList::Batch& batch) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   Offset(batch.firstIndex * sizeof(std::uint32_t)));
}

unsigned FeaturesOf(const Paint& paint) {
    unsigned features = 0;
    if (paint.texture) {
        features |= paint.edge ? Program::DistanceField : Program::Textured;
    }
    if (paint.greyscale) {
        features |= Program::Greyscale;
    }
    if (paint.clip && paint.clipSoftness != Vec2()) {
        features |= Program::SoftClip;
    }
    if (paint.mask != Paint::NoMask) {
        features |= paint.outsideMask ? Program::OutsideMask : Program::InsideMask;
    }
    return features;
}

} // namespace

Device::Device() {
    using Packed = DrawList::PackedVertex;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    glVertexAttribPointer(Program::Position, 4, GL_FLOAT, GL_FALSE, sizeof(Packed),
                          Offset(offsetof(Packed, clipPosition)));
    glVertexAttribPointer(Program::Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Packed), Offset(offsetof(Packed, uv)));
    glVertexAttribPointer(Program::Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Packed), Offset(offsetof(Packed, color)));
    for (const GLuint attribute : {Program::Position, Program::Uv, Program::Tint}) {
        glEnableVertexAttribArray(attribute);
    }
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
    std::erase_if(textures, [](const auto& entry) { return entry.second.owner.expired(); });
    DrawPasses(passes, target, Black);
}

void Device::DrawPasses(std::span<const Pass> passes, const Target& target, Color background) {
    for (const Pass& pass : passes) {
        PrepareTextures(pass.list.Batches());
        for (const DrawList::Mask& mask : pass.list.Masks()) {
            PrepareTextures(mask.batches);
        }
    }

    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    Clear({0, 0, target.size.x, target.size.y}, background);
    for (const Pass& pass : passes) {
        const Vec4 viewport = Edges(pass.list.Viewport(), target.size, target.flipped);
        SetBox(glViewport, viewport);
        if (pass.background) {
            Clear(viewport, *pass.background);
        }
        for (auto& [depth, slot] : maskSlots) {
            slot.holds = Paint::NoMask;
        }
        Load(pass.list);
        DrawBatches(pass.list, pass.list.Batches(), target);
    }
}

void Device::DrawBatches(const DrawList& list, std::span<const DrawList::Batch> batches, const Target& target) {
    for (const DrawList::Batch& batch : batches) {
        if (batch.paint.mask != Paint::NoMask) {
            Bind(Program::MaskUnit, PrepareMask(list, batch.paint.mask, target));
        }
        Apply(batch.paint, list.Viewport(), target);
        DrawRange(batch);
    }
}

void Device::Apply(const Paint& paint, const Rect& viewport, const Target& target) {
    const Program::Uniforms& uniforms = Use(FeaturesOf(paint));
    glUniform1f(uniforms.flip, target.flipped ? -1 : 1);
    if (paint.texture) {
        const Resident& resident = textures.at(paint.texture.get());
        Bind(Program::PictureUnit, resident.painted ? resident.painted->TextureName() : resident.uploaded->Name());
    }
    if (paint.edge) {
        glUniform2f(uniforms.edge, paint.edge->level, paint.edge->softness);
    }

    const Vec4 clip = Edges(paint.clip.value_or(viewport), target.size, target.flipped);
    const Vec2 sharpness = 1.0F / glm::max(paint.clipSoftness, Vec2(0.01F));
    SetBox(glScissor, clip);
    glUniform4f(uniforms.clip, clip.x, clip.y, clip.z, clip.w);
    glUniform2f(uniforms.clipSharpness, sharpness.x, sharpness.y);

    const GLenum kept = paint.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(GL_ONE, kept, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    (paint.cullBackFaces ? glEnable : glDisable)(GL_CULL_FACE);
    glFrontFace(target.flipped ? GL_CW : GL_CCW);
}

GLuint Device::PrepareMask(const DrawList& list, MaskId id, const Target& target) {
    const DrawList::Mask& mask = list.Masks()[id];
    auto found = maskSlots.find(mask.depth);
    if (found == maskSlots.end() || found->second.surface.Size() != target.size) {
        found = maskSlots.insert_or_assign(mask.depth, MaskSlot{Surface(target.size)}).first;
    }
    MaskSlot& slot = found->second;
    if (slot.holds != id) {
        slot.holds = id;
        glBindFramebuffer(GL_FRAMEBUFFER, slot.surface.FramebufferName());
        Clear({0, 0, target.size.x, target.size.y}, Nothing);
        DrawBatches(list, mask.batches, {slot.surface.FramebufferName(), target.size, target.flipped});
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
    DrawList quad(Mat4(1), whole);
    quad.AddQuads(nullptr,
                  std::array<Vertex, 4>{
                      {{{-1, -1, 0}, {0, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}}}});
    Load(quad);

    Surface spare(surface.Size());
    const Program::Uniforms& uniforms = Use(Program::Blurred);
    glUniform1f(uniforms.flip, 1);
    glViewport(0, 0, surface.Size().x, surface.Size().y);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ZERO);
    for (const float offset : offsets) {
        // Half a texel further, each sample is already the mean of four.
        const Vec2 step = (std::max(offset, 0.0F) + 0.5F) / size;
        glUniform2f(uniforms.blurStep, step.x, step.y);
        glBindFramebuffer(GL_FRAMEBUFFER, spare.FramebufferName());
        Bind(Program::PictureUnit, surface.TextureName());
        DrawRange(quad.Batches().front());
        std::swap(surface, spare);
    }
}

void Device::Load(const DrawList& list) {
    const auto fill = [](GLenum buffer, std::span<const std::byte> bytes) {
        glBufferData(buffer, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
    };
    fill(GL_ARRAY_BUFFER, std::as_bytes(std::span(list.Vertices())));
    fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(list.Indices())));
}

void Device::PrepareTextures(std::span<const DrawList::Batch> batches) {
    for (const DrawList::Batch& batch : batches) {
        const TexturePtr& texture = batch.paint.texture;
        if (!texture) {
            continue;
        }
        Resident& resident = textures[texture.get()];
        resident.owner = texture;
        if (auto* renderTexture = dynamic_cast<RenderTexture*>(texture.get())) {
            PaintPending(*renderTexture, resident);
        } else if (resident.revision != texture->Revision()) {
            Upload(*texture, resident);
        }
    }
}

void Device::Upload(const Texture& texture, Resident& resident) {
    const TextureOptions& options = texture.Options();
    if (!resident.uploaded) {
        resident.uploaded.emplace();
    }
    Bind(Program::PictureUnit, resident.uploaded->Name());
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, options.mipmaps ? DeepestMipmap : 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().Pixels().data());
    texture.Shrink();
    if (options.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    resident.revision = texture.Revision();
}

void Device::PaintPending(RenderTexture& texture, Resident& resident) {
    if (!resident.painted) {
        resident.painted.emplace(glm::ivec2(texture.Width(), texture.Height()));
    }
    if (const auto pending = texture.TakePending()) {
        DrawPasses(pending->passes, TargetOf(*resident.painted), Nothing);
        Blur(*resident.painted, pending->blurOffsets);
    }
}

const Program::Uniforms& Device::Use(unsigned features) {
    return programs.try_emplace(features, features).first->second.Use();
}

} // namespace Platform
