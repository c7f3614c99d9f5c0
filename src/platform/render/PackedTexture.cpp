/*
 * Keeps a picture as compressed WebP strips, in memory or in a file, and decodes them on request
 * or ahead of time on worker threads. UnpackAhead queues the work, RunAhead decodes and halves the
 * strips, and TakeUnpacked hands over the result. A texture goes from None to Queued, Running and
 * Done, and back to None when its result is taken or dropped. That state and the unpacked levels
 * are guarded by aheadMutex, while holdsAhead can be read without the lock. A run that is under
 * way is not cancelled: TakeUnpacked waits for it and DropUnpacked leaves it be.
 */
#include "platform/render/PackedTexture.h"

#include "platform/async/FrameLoop.h"
#include "platform/async/Parallel.h"
#include "platform/async/WorkerPool.h"

#include <webp/decode.h>

#include <stdexcept>

namespace Platform {
namespace {

/// When the worker threads are busy with other things, the device unpacks the rest itself after this.
constexpr double LongestWaitSeconds = 0.3;

// Adds up the heights from the image headers, without decoding any pixels. The rows above each
// further strip must come to a multiple of 16: strips of 32 and 20 rows make 52, but a third is
// then refused, since 52 % 16 is 4.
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

// The sizes are measured through views before the loop moves the strings away, so the order
// matters. The parameter hides the member of the same name, hence `this->`.
PackedTexture::PackedTexture(std::vector<std::string> strips) : PackedTexture(SizeOf(ViewsOf(strips)), {}, nullptr) {
    for (std::string& strip : strips) {
        this->strips.push_back({.bytes = std::move(strip)});
    }
}

// The views serve only to measure the strips and are not kept; afterwards the bytes come from
// `file` at the offsets.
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

// With a file, the bytes are read anew on each call and not kept. An index out of range throws,
// through `at`.
Bitmap PackedTexture::DecodeStrip(std::size_t index) const {
    const Strip& strip = strips.at(index);
    return file ? Bitmap::Decode(file->ReadAt(strip.offset, strip.size)) : Bitmap::Decode(strip.bytes);
}

// The strips are all as wide as the picture and run from the top down, so their pixels laid end to
// end fill it; `next` carries the place from one strip to the next.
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
    UnpackAhead(std::span(&texture, 1), Spread::OneAtATime);
}

void PackedTexture::UnpackAhead(std::span<const std::shared_ptr<const PackedTexture>> textures, Spread spread) {
    // The queued jobs hold weak pointers, so waiting in the queue doesn't keep a texture alive;
    // one that has gone by the time its job starts is passed over.
    std::vector<std::weak_ptr<const PackedTexture>> queued;
    for (const std::shared_ptr<const PackedTexture>& texture : textures) {
        if (texture->QueueAhead()) {
            queued.emplace_back(texture);
        }
    }
    const auto run = [spread](const std::vector<std::weak_ptr<const PackedTexture>>& weak) {
        std::vector<std::shared_ptr<const PackedTexture>> alive;
        for (const auto& each : weak) {
            if (auto texture = each.lock()) {
                alive.push_back(std::move(texture));
            }
        }
        RunAhead(std::move(alive), spread);
    };
    if (spread == Spread::OneAtATime) {
        for (auto& each : queued) {
            FrameLoop::Get().Workers().Add([run, weak = std::move(each)] { run({weak}); });
        }
    } else if (!queued.empty()) {
        FrameLoop::Get().Workers().Add([run, queued = std::move(queued)] { run(queued); });
    }
}

// Checks and changes the state under one lock, so a texture that was dropped or taken after
// queueing isn't started, and two jobs can't both start it.
bool PackedTexture::BeginAhead() const {
    const std::scoped_lock lock(aheadMutex);
    if (ahead != Ahead::Queued) {
        return false;
    }
    ahead = Ahead::Running;
    return true;
}

bool PackedTexture::QueueAhead() const {
    const std::scoped_lock lock(aheadMutex);
    if (ahead != Ahead::None || copies.load(std::memory_order_relaxed) != 0) {
        return false;
    }
    ahead = Ahead::Queued;
    holdsAhead = true;
    return true;
}

// Holds strong pointers, so the textures outlive the run. Each piece writes to its own slot in
// `levels`, which therefore needs no lock while the strips are unpacked side by side.
void PackedTexture::RunAhead(std::vector<std::shared_ptr<const PackedTexture>> textures, Spread spread) {
    // Those dropped or taken meanwhile are left alone.
    std::erase_if(textures, [](const auto& texture) { return !texture->BeginAhead(); });
    // Every strip of every picture is one piece of work.
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    std::vector<Levels> levels;
    for (const auto& texture : textures) {
        for (std::size_t index = 0; index < texture->strips.size(); ++index) {
            pieces.emplace_back(levels.size(), index);
        }
        levels.emplace_back(texture->strips.size());
    }
    // One flag to a picture, atomic because its strips may be on different threads. Once a strip
    // has failed, the picture's remaining strips are skipped.
    std::vector<std::atomic<bool>> failed(textures.size());
    const auto unpack = [&](std::size_t piece) {
        const auto [picture, index] = pieces[piece];
        if (failed[picture]) {
            return;
        }
        try {
            auto& strip = levels[picture][index];
            // The full-size strip is only the input and is let go at once; each further level is
            // made from the one before.
            strip[AheadLevel] = Mipmaps::Halve(textures[picture]->DecodeStrip(index));
            for (int level = AheadLevel + 1; level < Mipmaps::Levels; ++level) {
                strip[level] = Mipmaps::Halve(strip[level - 1]);
            }
        } catch (const std::runtime_error&) {
            // The device finds the damage again, and reports it.
            failed[picture] = true;
        }
    };
    if (spread == Spread::AllCores && pieces.size() > 1) {
        ForEachInParallel(pieces.size(), unpack, Urgency::Background);
    } else {
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            unpack(piece);
        }
    }
    // A failed picture is marked Done too, with no levels, because TakeUnpacked would otherwise
    // wait for it forever. Nothing else takes a texture out of Running, so the state can't have
    // changed since BeginAhead.
    for (std::size_t picture = 0; picture < textures.size(); ++picture) {
        const PackedTexture& texture = *textures[picture];
        const std::scoped_lock lock(texture.aheadMutex);
        texture.unpacked = failed[picture] ? Levels() : std::move(levels[picture]);
        texture.ahead = Ahead::Done;
        texture.aheadDone.notify_all();
    }
}

bool PackedTexture::IsUnpackingAhead() const {
    const std::scoped_lock lock(aheadMutex);
    return ahead == Ahead::Queued || ahead == Ahead::Running;
}

// Takes the vector by value, so the textures stay alive while the task is suspended between
// frames.
Task<> PackedTexture::AwaitUnpacked(std::vector<std::shared_ptr<const PackedTexture>> textures) {
    // On a virtual clock nothing waits for the worker threads, so that a run goes the same however fast they are.
    const TimeSource& time = FrameLoop::Get().GetTimeSource();
    const double until = time.Seconds() + LongestWaitSeconds;
    // Looks again once a frame instead of blocking the thread, and gives up after 0.3 seconds even
    // if some are still queued or running.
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
    // Only Running is waited for. A texture that is None or Queued gives empty levels at once, so
    // the caller isn't held up by a job that may start much later.
    aheadDone.wait(lock, [this] { return ahead != Ahead::Running; });
    // One that is queued now finds nothing to do.
    ahead = Ahead::None;
    holdsAhead = false;
    return std::exchange(unpacked, {});
}

} // namespace Platform
