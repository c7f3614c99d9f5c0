#include "platform/render/gl/SpriteCache.h"

#include "platform/async/FrameLoop.h"
#include "platform/async/Log.h"
#include "platform/async/Parallel.h"
#include "platform/async/WorkerPool.h"
#include "platform/render/gl/Surface.h"

#include <malloc.h>

#include <atomic>
#include <latch>

namespace Platform {
namespace {

constexpr int PageSide = 2048;
/// Whatever is asked for, this level comes too, so that a popup that grows as it opens is unpacked only once.
constexpr int UsualLevel = 1;
constexpr int Coarsest = Mipmaps::Levels - 1;
/// How much may be kept, besides the page, of what is not being drawn and of what is about to be unpacked. Enough for
/// the map that a popup hides, which is drawn again the moment it closes.
constexpr std::size_t SpareBytes = 24 << 20;
/// A picture on the page that was drawn within this many frames of the loop keeps its place, and one that finds no room
/// gets a texture of its own: what goes in and out of sight from frame to frame would otherwise be unpacked again each
/// time. Frames that are not drawn count too, so a scene that has gone makes room even when none is drawn between.
constexpr std::int64_t PageTenancyFrames = 4;
/// Under the loading panel, pictures of about this many pixels in all are unpacked at a time, beside the load, as a
/// frame would unpack them.
constexpr std::size_t PixelsPerRound = 4 << 20;
/// Decoded at once, or decoded and not yet uploaded. Each strip is about a megabyte at full size, and its decoder
/// needs one or two more while it works; a change of scene unpacks the new one beside all that it keeps, so this is
/// what its peak rises by. What is unpacked in the background, beside a load or finer, is decoded on as many threads,
/// shared by all its pictures.
constexpr std::size_t StripsInFlight = 4;

/// Strips being decoded now, and the most at once since it was last asked.
std::atomic<std::size_t> decoding = 0;
std::atomic<std::size_t> mostDecoding = 0;

/// Whether it belongs on the shared page.
bool IsSmall(const PackedTexture& texture) {
    return texture.StripCount() == 1 && texture.Width() <= PageSide / 2 && texture.Height() <= PageSide / 2;
}

void Write(GLuint texture, glm::ivec2 corner, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.Pixels().data());
}

/// From pixels of the coarsest level to texture coordinates, less the rim in which filtering mixes in what lies
/// outside.
Rect ToSafeUv(const Rect& area, glm::ivec2 size) {
    const Vec2 last(Mipmaps::SizeAt(size, Coarsest));
    const Vec2 low = area.Min() + 0.5F * Vec2(glm::greaterThan(area.Min(), Vec2(0)));
    const Vec2 high = area.Max() - 0.5F * Vec2(glm::lessThan(area.Max(), last));
    const Vec2 extent = Vec2(size) / static_cast<float>(1 << Coarsest);
    return area.IsEmpty() ? Rect() : Rect::FromCorners(low / extent, high / extent);
}

} // namespace

/// One strip of a picture, at the levels that the cache lacks: from `finest` to `coarsest`, less one.
struct SpriteCache::Unpacked {
    std::shared_ptr<const PackedTexture> texture;
    std::size_t index;
    int finest;
    int coarsest;
    std::array<Bitmap, Mipmaps::Levels> levels;
    std::exception_ptr failure;

    Unpacked(const Entry& entry, std::shared_ptr<const PackedTexture> texture, std::size_t index)
        : texture(std::move(texture)), index(index), finest(entry.wanted), coarsest(entry.finest) {}

    void Decode() try {
        struct Counted {
            Counted() {
                const std::size_t now = ++decoding;
                for (std::size_t most = mostDecoding; most < now && !mostDecoding.compare_exchange_weak(most, now);) {
                }
            }
            Counted(const Counted&) = delete;
            Counted& operator=(const Counted&) = delete;
            ~Counted() { --decoding; }
        } const counted;
        levels[0] = texture->DecodeStrip(index);
        for (int level = 1; level < coarsest; ++level) {
            levels[level] = Mipmaps::Halve(levels[level - 1]);
        }
        std::fill_n(levels.begin(), finest, Bitmap());
    } catch (const std::runtime_error&) {
        failure = std::current_exception();
    }
};

/// The finer levels of one picture, unpacked strip by strip on the worker threads.
struct SpriteCache::Refinement {
    std::vector<Unpacked> strips;
    std::latch done;

    explicit Refinement(std::size_t count) : done(static_cast<std::ptrdiff_t>(count)) {}
};

SpriteCache::SpriteCache() : shelves(PageSide) {}

std::size_t SpriteCache::TakeMostDecodingAtOnce() {
    return mostDecoding.exchange(decoding);
}

SpriteCache::~SpriteCache() {
    for (const auto& [texture, entry] : entries) {
        Forget(entry);
    }
}

void SpriteCache::BeginFrame(bool refineLater) {
    ++frame;
    broughtIn = 0;
    // The worker threads belong to the frame loop, which a drawing of its own may lack.
    const FrameLoop* loop = FrameLoop::Find();
    this->refineLater = refineLater && loop != nullptr;
    // On a virtual clock a run must draw the same however fast the worker threads are.
    loading = this->refineLater && loop->IsHurried() && !loop->GetTimeSource().IsVirtual();
    loopFrame = loop != nullptr ? loop->FrameCount() : frame;
    for (auto each = entries.begin(); each != entries.end();) {
        if (each->second.source.expired()) {
            LeavePage(each->second);
            each = entries.erase(each);
        } else {
            each->second.listed = false;
            ++each;
        }
    }
}

void SpriteCache::List(const PackedTexture& texture) {
    if (const auto found = entries.find(&texture); found != entries.end()) {
        found->second.listed = true;
    }
}

SpriteCache::Entry& SpriteCache::Find(const std::shared_ptr<const PackedTexture>& texture) {
    const auto [found, isNew] = entries.try_emplace(texture.get());
    if (isNew) {
        found->second.source = texture;
    } else if (found->second.finest < Mipmaps::Levels && texture->IsUnpackedAhead()) {
        // It was asked for while it was here already.
        texture->DropUnpacked();
    }
    found->second.lastUse = frame;
    found->second.lastLoopUse = loopFrame;
    return found->second;
}

void SpriteCache::Want(Entry& entry, int level) {
    if (level < entry.wanted) {
        if (entry.wanted == entry.finest) {
            queue.push_back(&entry);
        }
        entry.wanted = std::min(level, UsualLevel);
    }
}

void SpriteCache::Load() {
    FinishRefinements();
    if (queue.empty()) {
        return;
    }
    const bool dropped = TrimOwnTextures();
    const std::vector<Entry*> wanted = TakeWanted();
    // The driver keeps its copies in the heap, but each in pages of its own, as are the strips: the pages that were
    // freed in the pools, by what was dropped or by the scene that went, would otherwise stay with the process while
    // the new pictures are unpacked beside them.
    if (dropped || std::ranges::any_of(wanted, [](const Entry* entry) { return !IsSmall(*entry->source.lock()); })) {
        malloc_trim(0);
    }
    // Strip by strip, in order, and each is uploaded as soon as it is decoded, so that only a few are ever held.
    std::vector<std::pair<Entry*, Unpacked>> strips;
    for (Entry* entry : wanted) {
        const auto texture = entry->source.lock();
        for (std::size_t index = 0; index < texture->StripCount(); ++index) {
            strips.emplace_back(entry, Unpacked(*entry, texture, index));
        }
    }
    std::optional<Storing> storing;
    ForEachInOrder(
        strips.size(), StripsInFlight, [&strips](std::size_t index) { strips[index].second.Decode(); },
        [&](std::size_t index) {
            auto& [entry, strip] = strips[index];
            if (strip.index == 0) {
                storing.emplace(Begin(*entry, strip.texture));
            }
            Add(*storing, strip);
            if (strip.index + 1 == strip.texture->StripCount()) {
                Finish(*storing);
            }
        });
}

std::vector<SpriteCache::Entry*> SpriteCache::TakeWanted() {
    std::vector<Entry*> wanted;
    std::size_t unpackingFirst = PixelsUnpackingFirst();
    for (Entry* entry : std::exchange(queue, {})) {
        if (loading && entry->finest == Mipmaps::Levels && entry->source.lock()->IsUnpackingAhead()) {
            // The worker threads are at it already: it comes in the frame after they are done, or in the first one
            // after the load, which waits for them.
            entry->wanted = entry->finest;
            continue;
        }
        if (entry->finest == Mipmaps::Levels && StoreUnpackedAhead(*entry) && entry->wanted == entry->finest) {
            continue;
        }
        if (refineLater && entry->finest < Mipmaps::Levels) {
            Refine(*entry);
        } else if (loading && unpackingFirst >= PixelsPerRound) {
            // Its turn comes in a later frame, so that no more is unpacked at once than a frame would unpack.
            entry->wanted = entry->finest;
        } else if (loading) {
            const auto texture = entry->source.lock();
            unpackingFirst += static_cast<std::size_t>(texture->Width()) * texture->Height();
            Refine(*entry);
        } else {
            wanted.push_back(entry);
        }
    }
    return wanted;
}

bool SpriteCache::StoreUnpackedAhead(Entry& entry) {
    const auto texture = entry.source.lock();
    PackedTexture::Levels ahead = texture->TakeUnpacked();
    if (ahead.empty()) {
        return false;
    }
    // A finer level that is wanted too comes after, as for a picture that grows.
    const int wanted = std::exchange(entry.wanted, PackedTexture::AheadLevel);
    std::vector<Unpacked> strips;
    for (std::size_t index = 0; index < ahead.size(); ++index) {
        strips.emplace_back(entry, texture, index).levels = std::move(ahead[index]);
    }
    Store(entry, strips);
    entry.wanted = std::min(wanted, entry.finest);
    return true;
}

void SpriteCache::Refine(Entry& entry) {
    const auto texture = entry.source.lock();
    auto refinement = std::make_shared<Refinement>(texture->StripCount());
    for (std::size_t index = 0; index < texture->StripCount(); ++index) {
        refinement->strips.emplace_back(entry, texture, index);
    }
    entry.refining = true;
    const auto decode = [refinement](std::size_t index) {
        refinement->strips[index].Decode();
        refinement->done.count_down();
    };
    // Not on the worker threads, which the load needs for itself, and no more strips at once than a frame unpacks,
    // however many pictures are under way.
    if (!unpackers) {
        unpackers = std::make_unique<WorkerPool>(StripsInFlight);
    }
    for (std::size_t index = 0; index < texture->StripCount(); ++index) {
        unpackers->Add([decode, index] { decode(index); });
    }
    refinements.push_back(std::move(refinement));
}

std::size_t SpriteCache::PixelsUnpackingFirst() const {
    std::size_t pixels = 0;
    const auto add = [&pixels](const PackedTexture& texture) {
        pixels += static_cast<std::size_t>(texture.Width()) * texture.Height();
    };
    for (const auto& refinement : refinements) {
        if (const Unpacked& first = refinement->strips.front(); first.coarsest == Mipmaps::Levels) {
            add(*first.texture);
        }
    }
    // The worker threads' too: what this frame asked for that they unpack ahead, such as the scene coming in, goes
    // before what it asks for later, such as the loading panel's own pictures.
    for (const auto& [texture, entry] : entries) {
        if (entry.finest == Mipmaps::Levels && entry.lastUse == frame && texture->IsUnpackingAhead()) {
            add(*texture);
        }
    }
    return pixels;
}

void SpriteCache::FinishRefinements() {
    std::erase_if(refinements, [this](const std::shared_ptr<Refinement>& refinement) {
        const Unpacked& first = refinement->strips.front();
        // It may have been dropped meanwhile, or dropped and found again.
        const auto found = entries.find(first.texture.get());
        if (found == entries.end() || !found->second.refining || found->second.finest != first.coarsest) {
            return true;
        }
        Entry& entry = found->second;
        // Only what is drawn in this frame is sure not to make room for what is stored; what is drawn later in the
        // frame is stored then, and what was not drawn in the last frame either asks again.
        if (entry.lastUse < frame - 1) {
            entry.refining = false;
            entry.wanted = entry.finest;
            return true;
        }
        // Once the load is over, a picture that has nothing to show yet is waited for.
        const bool mayWait = refineLater && (loading || first.coarsest < Mipmaps::Levels);
        if (entry.lastUse < frame || (mayWait && !refinement->done.try_wait())) {
            return false;
        }
        refinement->done.wait();
        entry.refining = false;
        // A finer level asked for meanwhile is asked for again by the next frame that wants it.
        entry.wanted = first.finest;
        Store(entry, refinement->strips);
        return true;
    });
}

void SpriteCache::Store(Entry& entry, std::span<Unpacked> strips) {
    Storing storing = Begin(entry, strips.front().texture);
    for (Unpacked& strip : strips) {
        Add(storing, strip);
    }
    Finish(storing);
}

SpriteCache::Storing SpriteCache::Begin(Entry& entry, const std::shared_ptr<const PackedTexture>& texture) {
    Storing storing{.entry = &entry,
                    .size = {texture->Width(), texture->Height()},
                    .lacking = std::exchange(entry.finest, entry.wanted)};
    if (storing.lacking == Mipmaps::Levels) {
        texture->CountCopies(1);
    }
    return storing;
}

void SpriteCache::Add(Storing& storing, Unpacked& strip) {
    Entry& entry = *storing.entry;
    if (storing.failed) {
        return;
    }
    if (strip.failure) {
        Log::Exception(strip.failure);
        storing.failed = true;
        // The strips before it may have gone up already.
        for (int level = entry.finest; level < storing.lacking; ++level) {
            Place& place = entry.levels[level];
            if (place.corner) {
                shelves.GiveBack(*place.corner);
            }
            if (place.own) {
                const glm::ivec2 texels = Mipmaps::SizeAt(storing.size, level);
                entry.ownBytes -= sizeof(Pixel) * texels.x * texels.y;
            }
            place = {};
        }
        entry.finest = entry.wanted = 0;
        return;
    }
    for (int level = entry.finest; level < storing.lacking; ++level) {
        Upload(entry, level, storing, strip.levels[level], IsSmall(*strip.texture));
        storing.tops[level] += strip.levels[level].Height();
    }
    if (storing.lacking == Mipmaps::Levels) {
        storing.coarsest.push_back(std::move(strip.levels[Coarsest]));
    }
    strip.levels = {};
}

void SpriteCache::Finish(Storing& storing) {
    if (storing.failed || storing.lacking < Mipmaps::Levels) {
        return;
    }
    Entry& entry = *storing.entry;
    entry.solid = ToSafeUv(Mipmaps::LargestAreaOf(UINT8_MAX, storing.coarsest), storing.size);
    entry.hollow = ToSafeUv(Mipmaps::LargestAreaOf(0, storing.coarsest), storing.size);
    entry.reach = Mipmaps::ReachOf(storing.coarsest, Coarsest, storing.size);
}

void SpriteCache::Upload(Entry& entry, int level, const Storing& storing, const Bitmap& strip, bool small) {
    const glm::ivec2 texels = Mipmaps::SizeAt(storing.size, level);
    Place& place = entry.levels[level];
    const int top = storing.tops[level];
    if (top == 0) {
        const Vec2 extent = Vec2(storing.size) / static_cast<float>(1 << level);
        // A small picture is a single strip.
        if (const auto corner = small ? MakeRoomOnPage(texels + 2) : std::nullopt) {
            if (!page) {
                page.emplace(MakeTexture(glm::ivec2(PageSide)));
            }
            place = {page->Name(), extent / float{PageSide}, Vec2(*corner + 1) / float{PageSide}, corner};
            Write(place.texture, *corner, Mipmaps::WithGutter(strip));
            return;
        }
        place = {.scale = extent / Vec2(texels), .own = MakeTexture(texels)};
        place.texture = place.own->Name();
        entry.ownBytes += sizeof(Pixel) * texels.x * texels.y;
    }
    Write(place.texture, {0, top}, strip);
}

std::optional<glm::ivec2> SpriteCache::MakeRoomOnPage(glm::ivec2 size) {
    const auto isOnPage = [](const Entry& entry) {
        return std::ranges::any_of(entry.levels, [](const Place& place) { return place.corner.has_value(); });
    };
    std::optional<glm::ivec2> corner = shelves.Take(size);
    while (!corner && DropOldest(isOnPage, PageTenancyFrames)) {
        corner = shelves.Take(size);
    }
    return corner;
}

bool SpriteCache::TrimOwnTextures() {
    // What comes in takes the room of what is not being drawn, as when one scene gives way to another. A scene may come
    // in through several cameras, so what those before in this frame brought in counts too.
    std::size_t incoming = broughtIn;
    for (const Entry* entry : queue) {
        const auto texture = entry->source.lock();
        for (int level = entry->wanted; texture && !IsSmall(*texture) && level < entry->finest; ++level) {
            const glm::ivec2 texels = Mipmaps::SizeAt({texture->Width(), texture->Height()}, level);
            incoming += sizeof(Pixel) * texels.x * texels.y;
        }
    }
    broughtIn = incoming;
    const std::size_t room = SpareBytes - std::min(incoming, SpareBytes);
    const auto spareBytes = [this] {
        std::size_t bytes = 0;
        for (const auto& [texture, entry] : entries) {
            bytes += entry.lastUse < frame && !entry.listed ? entry.ownBytes : 0;
        }
        return bytes;
    };
    const auto isSpare = [](const Entry& entry) { return entry.ownBytes > 0 && !entry.listed; };
    bool dropped = false;
    while (spareBytes() > room && DropOldest(isSpare, 0)) {
        dropped = true;
    }
    return dropped;
}

bool SpriteCache::DropOldest(bool (*holds)(const Entry&), std::int64_t restingFrames) {
    const auto age = [&](const auto& each) {
        const Entry& entry = each.second;
        return holds(entry) && loopFrame - entry.lastLoopUse >= restingFrames ? frame - entry.lastUse : 0;
    };
    const auto oldest = std::ranges::max_element(entries, {}, age);
    if (oldest == entries.end() || age(*oldest) == 0) {
        return false;
    }
    Forget(oldest->second);
    entries.erase(oldest);
    return true;
}

void SpriteCache::Forget(const Entry& entry) {
    if (const auto texture = entry.source.lock(); texture && entry.finest < Mipmaps::Levels) {
        texture->CountCopies(-1);
    }
    LeavePage(entry);
}

void SpriteCache::LeavePage(const Entry& entry) {
    for (const Place& place : entry.levels) {
        if (place.corner) {
            shelves.GiveBack(*place.corner);
        }
    }
}

} // namespace Platform
