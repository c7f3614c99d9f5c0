#pragma once

#include "platform/async/Task.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Mipmaps.h"
#include "platform/storage/FileDescriptor.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Platform {

/// A baked picture. It stays compressed, as WebP strips from the top down that can be decoded side by side, and the
/// device unpacks it when it is drawn, no larger than it is shown. The strips are kept in memory, or else read again
/// from their file each time. It never changes, so any thread may read it.
class PackedTexture final : public Texture {
public:
    /// Every strip but the last is a multiple of this high, so that each can be shrunk without its neighbours.
    static constexpr int StripRows = 16;

    /// Throws unless the strips are WebP images that fit together.
    explicit PackedTexture(std::vector<std::string> strips);
    /// The same, with strips that lie in `file` from those offsets on, and are read from it when they are decoded.
    PackedTexture(std::span<const std::string_view> strips, std::shared_ptr<const FileDescriptor> file,
                  std::span<const std::uint64_t> offsets);

    std::size_t StripCount() const { return strips.size(); }
    /// Throws std::runtime_error when the strip is damaged or cannot be read.
    Bitmap DecodeStrip(std::size_t index) const;
    Bitmap ToBitmap() const override;

    /// Each strip's levels, from half size down.
    using Levels = std::vector<std::array<Bitmap, Mipmaps::Levels>>;
    /// The finest level that is unpacked ahead: the one that the device makes first.
    static constexpr int AheadLevel = 1;

    /// How the strips of one picture are unpacked ahead.
    enum class Spread {
        /// One after another on a worker thread, which holds the least in memory at once.
        OneAtATime,
        /// Side by side on the cores that the frames can spare, for a picture that the screen waits for.
        AllCores,
    };

    /// Decodes and halves it on a worker thread and keeps that until it is taken, so that the frame that first draws
    /// it has only to upload it.
    static void UnpackAhead(const std::shared_ptr<const PackedTexture>& texture);
    /// The same for several. Spread over all cores, their strips are unpacked side by side in one job, so that the
    /// worker threads stay free for other things, on all but the cores that the frames need; and they are all ready at
    /// about the same time.
    static void UnpackAhead(std::span<const std::shared_ptr<const PackedTexture>> textures, Spread spread);
    /// What was unpacked ahead, waiting for it if it is under way. Empty when nothing was asked for, when it is not
    /// begun (and will not be now), or when it failed; the caller then unpacks it itself.
    Levels TakeUnpacked() const;
    /// Ends once none of them is being unpacked ahead any more: in the same frame when none is, else in a later one,
    /// and at the latest after a fraction of a second. On a virtual clock it does not wait. The device finishes what is
    /// under way then, and unpacks the rest itself.
    static Task<> AwaitUnpacked(std::vector<std::shared_ptr<const PackedTexture>> textures);
    /// The devices count the copies that they hold of it; nothing is unpacked ahead while one does.
    void CountCopies(int change) const { copies.fetch_add(change, std::memory_order_relaxed); }
    /// Lets go of what was unpacked ahead, or of the plan to, unless that is under way.
    void DropUnpacked() const;
    /// Whether a worker thread has yet to finish it.
    bool IsUnpackingAhead() const;
    /// Whether there is something to take, or will be. Cheap.
    bool IsUnpackedAhead() const { return holdsAhead.load(std::memory_order_relaxed); }

private:
    /// Its bytes, or where they lie in the file.
    struct Strip {
        std::string bytes;
        std::uint64_t offset = 0;
        std::size_t size = 0;
    };

    PackedTexture(glm::ivec2 size, std::vector<Strip> taken, std::shared_ptr<const FileDescriptor> file);

    enum class Ahead { None, Queued, Running, Done };

    /// Whether it is now to be unpacked ahead: it is not already, and no device holds a copy.
    bool QueueAhead() const;
    /// Whether it is still queued, and so now under way.
    bool BeginAhead() const;
    static void RunAhead(std::vector<std::shared_ptr<const PackedTexture>> textures, Spread spread);

    std::vector<Strip> strips;
    std::shared_ptr<const FileDescriptor> file;
    mutable std::mutex aheadMutex;
    mutable std::condition_variable aheadDone;
    mutable Ahead ahead = Ahead::None;
    mutable Levels unpacked;
    mutable std::atomic<bool> holdsAhead = false;
    mutable std::atomic<int> copies = 0;
};

} // namespace Platform
