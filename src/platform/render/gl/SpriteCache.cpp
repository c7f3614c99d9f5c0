#include "platform/render/gl/SpriteCache.h"

#include "platform/async/Log.h"
#include "platform/async/Parallel.h"
#include "platform/render/gl/Surface.h"

namespace Platform {
namespace {

constexpr int PageSide = 2048;
/// Whatever is asked for, this level comes too, so that a popup that grows as it opens is unpacked only once.
constexpr int UsualLevel = 1;
constexpr int Coarsest = Mipmaps::Levels - 1;
/// How much may be kept, besides the page, of what is not being drawn.
constexpr std::size_t SpareBytes = 24 << 20;
/// Unpacked at once, at full size: enough to keep every core busy.
constexpr std::size_t PixelsPerRound = 4 << 20;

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

/// One strip of a picture, at the levels that the cache lacks.
struct SpriteCache::Unpacked {
    Entry* entry;
    std::shared_ptr<const PackedTexture> texture;
    std::size_t index;
    std::array<Bitmap, Mipmaps::Levels> levels;
    std::exception_ptr failure;

    void Decode() try {
        levels[0] = texture->DecodeStrip(index);
        for (int level = 1; level < entry->finest; ++level) {
            levels[level] = Mipmaps::Halve(levels[level - 1]);
        }
        std::fill_n(levels.begin(), entry->wanted, Bitmap());
    } catch (const std::runtime_error&) {
        failure = std::current_exception();
    }
};

SpriteCache::SpriteCache() : page(MakeTexture(glm::ivec2(PageSide))), shelves(PageSide) {}

void SpriteCache::BeginFrame() {
    ++frame;
    for (auto each = entries.begin(); each != entries.end();) {
        if (each->second.source.expired()) {
            LeavePage(each->second);
            each = entries.erase(each);
        } else {
            ++each;
        }
    }
}

SpriteCache::Entry& SpriteCache::Find(const std::shared_ptr<const PackedTexture>& texture) {
    const auto [found, isNew] = entries.try_emplace(texture.get());
    if (isNew) {
        found->second.source = texture;
    }
    found->second.lastUse = frame;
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
    if (queue.empty()) {
        return;
    }
    TrimOwnTextures();
    const std::vector<Entry*> wanted = std::exchange(queue, {});
    // In rounds, so that no more than about a round's worth of pictures is ever unpacked and not yet uploaded.
    for (auto next = wanted.begin(); next != wanted.end();) {
        std::vector<Unpacked> strips;
        for (std::size_t pixels = 0; next != wanted.end() && (strips.empty() || pixels < PixelsPerRound); ++next) {
            const auto texture = (*next)->source.lock();
            pixels += static_cast<std::size_t>(texture->Width()) * texture->Height();
            for (std::size_t index = 0; index < texture->StripCount(); ++index) {
                strips.push_back({*next, texture, index});
            }
        }
        ForEachInParallel(strips.size(), [&strips](std::size_t index) { strips[index].Decode(); });

        for (std::span rest(strips); !rest.empty();) {
            const PackedTexture& texture = *rest.front().texture;
            Store(*rest.front().entry, {texture.Width(), texture.Height()}, rest.first(texture.StripCount()));
            rest = rest.subspan(texture.StripCount());
        }
    }
}

void SpriteCache::Store(Entry& entry, glm::ivec2 size, std::span<Unpacked> strips) {
    const int lacking = std::exchange(entry.finest, entry.wanted);
    if (const auto damaged = std::ranges::find_if(strips, [](const Unpacked& each) { return bool(each.failure); });
        damaged != strips.end()) {
        Log::Exception(damaged->failure);
        entry.finest = entry.wanted = 0;
        return;
    }
    for (int level = entry.finest; level < lacking; ++level) {
        Upload(entry, level, size, strips);
    }
    if (lacking == Mipmaps::Levels) {
        std::vector<Bitmap> coarsest;
        for (Unpacked& strip : strips) {
            coarsest.push_back(std::move(strip.levels[Coarsest]));
        }
        entry.solid = ToSafeUv(Mipmaps::LargestAreaOf(UINT8_MAX, coarsest), size);
        entry.hollow = ToSafeUv(Mipmaps::LargestAreaOf(0, coarsest), size);
    }
    for (Unpacked& strip : strips) {
        strip.levels = {};
    }
}

void SpriteCache::Upload(Entry& entry, int level, glm::ivec2 size, std::span<const Unpacked> strips) {
    const glm::ivec2 texels = Mipmaps::SizeAt(size, level);
    const Vec2 extent = Vec2(size) / static_cast<float>(1 << level);
    Place& place = entry.levels[level];
    if (const auto corner = IsSmall(*strips.front().texture) ? MakeRoomOnPage(texels + 2) : std::nullopt) {
        place = {page.Name(), extent / float{PageSide}, Vec2(*corner + 1) / float{PageSide}, corner};
        Write(place.texture, *corner, Mipmaps::WithGutter(strips.front().levels[level]));
        return;
    }
    place = {.scale = extent / Vec2(texels), .own = MakeTexture(texels)};
    place.texture = place.own->Name();
    entry.ownBytes += sizeof(Pixel) * texels.x * texels.y;
    int top = 0;
    for (const Unpacked& strip : strips) {
        Write(place.texture, {0, top}, strip.levels[level]);
        top += strip.levels[level].Height();
    }
}

std::optional<glm::ivec2> SpriteCache::MakeRoomOnPage(glm::ivec2 size) {
    const auto isOnPage = [](const Entry& entry) {
        return std::ranges::any_of(entry.levels, [](const Place& place) { return place.corner.has_value(); });
    };
    std::optional<glm::ivec2> corner = shelves.Take(size);
    while (!corner && DropOldest(isOnPage)) {
        corner = shelves.Take(size);
    }
    return corner;
}

void SpriteCache::TrimOwnTextures() {
    const auto spareBytes = [this] {
        std::size_t bytes = 0;
        for (const auto& [texture, entry] : entries) {
            bytes += entry.lastUse < frame ? entry.ownBytes : 0;
        }
        return bytes;
    };
    while (spareBytes() > SpareBytes && DropOldest([](const Entry& entry) { return entry.ownBytes > 0; })) {
    }
}

bool SpriteCache::DropOldest(bool (*holds)(const Entry&)) {
    const auto age = [&](const auto& each) { return holds(each.second) ? frame - each.second.lastUse : 0; };
    const auto oldest = std::ranges::max_element(entries, {}, age);
    if (oldest == entries.end() || age(*oldest) == 0) {
        return false;
    }
    LeavePage(oldest->second);
    entries.erase(oldest);
    return true;
}

void SpriteCache::LeavePage(const Entry& entry) {
    for (const Place& place : entry.levels) {
        if (place.corner) {
            shelves.GiveBack(*place.corner);
        }
    }
}

} // namespace Platform
