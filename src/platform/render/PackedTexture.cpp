#include "platform/render/PackedTexture.h"

#include "platform/async/FrameLoop.h"
#include "platform/async/WorkerPool.h"

#include <webp/decode.h>

#include <stdexcept>

namespace Platform {
namespace {

/// When the worker threads are busy with other things, the device unpacks the rest itself after this.
constexpr double LongestWaitSeconds = 0.3;

glm::ivec2 SizeOf(std::span<const std::string_view> strips) {
    glm::ivec2 whole(0);
    for (const std::string_view strip : strips) {
        glm::ivec2 size(0);
        if (WebPGetInfo(reinterpret_cast<const std::uint8_t*>(strip.data()), strip.size(), &size.x, &size.y) == 0) {
            throw std::runtime_error("The texture is not a WebP image");
        }
        if (whole.y > 0 && (size.x != whole.x || whole.y % PackedTexture::StripRows != 0)) {
            throw std::runtime_error("The texture's strips do not fit together");
        }
        whole = {size.x, whole.y + size.y};
    }
    return whole.y > 0 ? whole : throw std::runtime_error("The texture has no strips");
}

std::vector<std::string_view> ViewsOf(const std::vector<std::string>& strips) {
    return {strips.begin(), strips.end()};
}

} // namespace

PackedTexture::PackedTexture(std::vector<std::string> strips) : PackedTexture(SizeOf(ViewsOf(strips)), {}, nullptr) {
    for (std::string& strip : strips) {
        this->strips.push_back({.bytes = std::move(strip)});
    }
}

PackedTexture::PackedTexture(std::span<const std::string_view> strips, std::shared_ptr<const FileDescriptor> file,
                             std::span<const std::uint64_t> offsets)
    : PackedTexture(SizeOf(strips), {}, std::move(file)) {
    if (offsets.size() != strips.size()) {
        throw std::runtime_error("The texture's strips are not all placed in the file");
    }
    for (std::size_t index = 0; index < strips.size(); ++index) {
        this->strips.push_back({.offset = offsets[index], .size = strips[index].size()});
    }
}

PackedTexture::PackedTexture(glm::ivec2 size, std::vector<Strip> taken, std::shared_ptr<const FileDescriptor> file)
    : Texture(size.x, size.y), strips(std::move(taken)), file(std::move(file)) {}

Bitmap PackedTexture::DecodeStrip(std::size_t index) const {
    const Strip& strip = strips.at(index);
    return file ? Bitmap::Decode(file->ReadAt(strip.offset, strip.size)) : Bitmap::Decode(strip.bytes);
}

Bitmap PackedTexture::ToBitmap() const {
    Bitmap whole(Width(), Height());
    auto next = whole.Pixels().begin();
    for (std::size_t index = 0; index < strips.size(); ++index) {
        const Bitmap strip = DecodeStrip(index);
        next = std::ranges::copy(strip.Pixels(), next).out;
    }
    return whole;
}

void PackedTexture::UnpackAhead(const std::shared_ptr<const PackedTexture>& texture) {
    const std::scoped_lock lock(texture->aheadMutex);
    if (texture->ahead == Ahead::None && texture->copies.load(std::memory_order_relaxed) == 0) {
        texture->ahead = Ahead::Queued;
        texture->holdsAhead = true;
        FrameLoop::Get().Workers().Add([weak = std::weak_ptr(texture)] {
            if (const auto alive = weak.lock()) {
                alive->RunAhead();
            }
        });
    }
}

void PackedTexture::RunAhead() const {
    {
        const std::scoped_lock lock(aheadMutex);
        if (ahead != Ahead::Queued) {
            return;
        }
        ahead = Ahead::Running;
    }
    Levels levels(strips.size());
    try {
        for (std::size_t index = 0; index < strips.size(); ++index) {
            levels[index][AheadLevel] = Mipmaps::Halve(DecodeStrip(index));
            for (int level = AheadLevel + 1; level < Mipmaps::Levels; ++level) {
                levels[index][level] = Mipmaps::Halve(levels[index][level - 1]);
            }
        }
    } catch (const std::runtime_error&) {
        // The device finds the damage again, and reports it.
        levels.clear();
    }
    const std::scoped_lock lock(aheadMutex);
    unpacked = std::move(levels);
    ahead = Ahead::Done;
    aheadDone.notify_all();
}

bool PackedTexture::IsUnpackingAhead() const {
    const std::scoped_lock lock(aheadMutex);
    return ahead == Ahead::Queued || ahead == Ahead::Running;
}

Task<> PackedTexture::AwaitUnpacked(std::vector<std::shared_ptr<const PackedTexture>> textures) {
    // On a virtual clock nothing waits for the worker threads, so that a run goes the same however fast they are.
    const TimeSource& time = FrameLoop::Get().GetTimeSource();
    const double until = time.Seconds() + LongestWaitSeconds;
    while (!time.IsVirtual() && time.Seconds() < until &&
           std::ranges::any_of(textures, &PackedTexture::IsUnpackingAhead)) {
        co_await NextFrame();
    }
}

void PackedTexture::DropUnpacked() const {
    const std::scoped_lock lock(aheadMutex);
    if (ahead != Ahead::Running) {
        ahead = Ahead::None;
        holdsAhead = false;
        unpacked.clear();
    }
}

PackedTexture::Levels PackedTexture::TakeUnpacked() const {
    std::unique_lock lock(aheadMutex);
    aheadDone.wait(lock, [this] { return ahead != Ahead::Running; });
    // One that is queued now finds nothing to do.
    ahead = Ahead::None;
    holdsAhead = false;
    return std::exchange(unpacked, {});
}

} // namespace Platform
