#pragma once

#include "platform/render/PackedTexture.h"
#include "platform/render/gl/GlObject.h"
#include "platform/render/gl/Mipmaps.h"
#include "platform/render/gl/ShelfPacker.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Platform {

class WorkerPool;

/// The device's copies of packed textures. Each is unpacked when it is first drawn, at the sizes that are needed,
/// unless it was unpacked ahead; the small ones share a page, so that they can be drawn together. Those not drawn for
/// longest make room for others. A picture that is shown larger than before may go on being drawn from the level that
/// it has while the finer one is unpacked on the worker threads.
class SpriteCache {
public:
    /// Where one level of a picture lies.
    struct Place {
        GLuint texture = 0;
        /// From the picture's texture coordinates to that texture's.
        Vec2 scale;
        Vec2 offset;
        /// Its corner on the shared page, or else its own texture.
        std::optional<glm::ivec2> corner;
        std::optional<GlTexture> own;
    };

    struct Entry {
        std::array<Place, Mipmaps::Levels> levels;
        /// The largest parts that are wholly opaque and wholly clear, in the picture's texture coordinates.
        Rect solid;
        Rect hollow;
        /// How far from its middle anything of it shows, in its own texels.
        float reach = std::numeric_limits<float>::infinity();

        std::weak_ptr<const PackedTexture> source;
        /// The levels from this one on are there.
        int finest = Mipmaps::Levels;
        int wanted = Mipmaps::Levels;
        /// The finer levels that are wanted are being unpacked in the background.
        bool refining = false;
        std::int64_t lastUse = 0;
        /// The same on the frame loop's count, which goes on when frames are not drawn.
        std::int64_t lastLoopUse = 0;
        /// A camera of this frame draws it, though perhaps not yet: it is not out of sight.
        bool listed = false;
        std::size_t ownBytes = 0;
    };

    SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;
    ~SpriteCache();

    /// Forgets the pictures that have died. From now on the entries found earlier may be dropped. With `refineLater`,
    /// a picture that lacks only finer levels is drawn from the finest that it has until they are unpacked; and while
    /// a load is under way on a real clock, one that has nothing unpacked yet is unpacked on the worker threads too,
    /// and left out until it is there. The loading panel covers it, and the load goes on meanwhile. The first frame
    /// after the load waits for what is still being unpacked.
    void BeginFrame(bool refineLater);
    /// What a frame will draw, before any of it is drawn: what the cameras that come later show is not out of sight
    /// while the earlier ones bring in their pictures. It changes nothing else, so that it leaves the shared page as it
    /// is.
    void List(const PackedTexture& texture);
    Entry& Find(const std::shared_ptr<const PackedTexture>& texture);
    /// The level will be there after the next Load, or a coarser one while it is refined.
    void Want(Entry& entry, int level);
    /// Unpacks what is wanted, on all cores, and stores the levels that were refined. A damaged picture is logged and
    /// stays clear.
    void Load();
    /// Whether this frame may leave out pictures that are not unpacked yet, as it does under the loading panel.
    bool LeavesOut() const { return loading; }

    /// The most strips that any cache has had decoding at once since this was last asked.
    static std::size_t TakeMostDecodingAtOnce();

private:
    struct Unpacked;
    struct Refinement;

    /// Stores those that are done, or all of them when they may not wait.
    void FinishRefinements();
    /// Empties the queue: stores what was unpacked ahead, sets the rest to be unpacked beside the frames where it may
    /// be, and gives what this frame has to unpack itself.
    std::vector<Entry*> TakeWanted();
    void Refine(Entry& entry);
    /// Of the pictures that are being unpacked for the first time, beside the load or ahead of this frame.
    std::size_t PixelsUnpackingFirst() const;
    /// False when nothing was unpacked ahead, and then the entry is as it was.
    bool StoreUnpackedAhead(Entry& entry);

    /// The strips of one picture, which go up one after another and from the top down.
    struct Storing {
        Entry* entry;
        glm::ivec2 size;
        /// The levels from this one on were there before.
        int lacking;
        /// The next row of each level.
        std::array<int, Mipmaps::Levels> tops{};
        std::vector<Bitmap> coarsest;
        bool failed = false;
    };

    void Store(Entry& entry, std::span<Unpacked> strips);
    Storing Begin(Entry& entry, const std::shared_ptr<const PackedTexture>& texture);
    /// Uploads the strip and lets go of its pixels. A damaged strip is logged, and the picture stays clear.
    void Add(Storing& storing, Unpacked& strip);
    void Finish(Storing& storing);
    void Upload(Entry& entry, int level, const Storing& storing, const Bitmap& strip, bool small);
    std::optional<glm::ivec2> MakeRoomOnPage(glm::ivec2 size);
    /// Whether it dropped any.
    bool TrimOwnTextures();
    /// Drops the entry not drawn for longest that `holds` what is needed, unless it was drawn in this frame or in the
    /// last `restingFrames` of the frame loop; false when there is none such.
    bool DropOldest(bool (*holds)(const Entry&), std::int64_t restingFrames);
    /// Before it is dropped.
    void Forget(const Entry& entry);
    void LeavePage(const Entry& entry);

    /// Made for the first small picture rather than with the device, since it is megabytes that the driver clears, and
    /// the first frames draw only what is unpacked by then, which may be nothing.
    std::optional<GlTexture> page;
    ShelfPacker shelves;
    std::unordered_map<const PackedTexture*, Entry> entries;
    std::vector<Entry*> queue;
    std::vector<std::shared_ptr<Refinement>> refinements;
    /// Made for the first picture that is unpacked in the background: beside a load, or finer while it is shown.
    std::unique_ptr<WorkerPool> unpackers;
    std::int64_t frame = 0;
    std::int64_t loopFrame = 0;
    /// The bytes of own textures that the cameras drawn so far in this frame asked to be unpacked.
    std::size_t broughtIn = 0;
    bool refineLater = false;
    bool loading = false;
};

} // namespace Platform
