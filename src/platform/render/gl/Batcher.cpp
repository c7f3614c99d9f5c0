#include "platform/render/gl/Batcher.h"

#include "platform/render/gl/Program.h"

namespace Platform {
namespace {

constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};
constexpr std::size_t QuadCorners = 4;
/// A level serves until this many of its texels go to a pixel: a little short of two, where it would begin to sparkle.
constexpr float DensestLevel = 1.93F;
constexpr float LevelsPerTexel = 0.5F / DistanceEdge::Reach;
/// How many texels of the level that is drawn a pixel's colour can come from beyond the texels that show: those of the
/// level each hold a square of the picture's, which reaches diagonally, and filtering reads a texel farther still.
constexpr float FilterReach = 3;

int LevelFor(Vec2 density) {
    int level = 0;
    while (level < Mipmaps::Levels - 1 &&
           std::max(density.x, density.y) > DensestLevel * static_cast<float>(1 << level)) {
        ++level;
    }
    return level;
}

/// The opacity rises over one pixel, and the edge's softness, around the edge's level.
Vec2 RampOf(const DistanceEdge& edge, Vec2 density) {
    const float width = (density.x + density.y) / 2 * LevelsPerTexel + edge.softness;
    return {1 / width, 0.5F - edge.level / width};
}

bool IsWithin(const Piece& piece, const Rect& area) {
    return std::ranges::all_of(piece.points, [&area](Vec2 point) {
        return glm::all(glm::lessThanEqual(area.Min(), point)) && glm::all(glm::lessThanEqual(point, area.Max()));
    });
}

float AreaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// Whether a piece hides all that lies beneath it wherever it is drawn: its colour is opaque, and so is its texture
/// wherever it is read. Blending it would leave its own colour, so it needs none.
bool IsOpaque(const Piece& piece, const Batcher::State& state) {
    const Paint& paint = piece.batch->paint;
    constexpr unsigned Fading = Program::SoftClip | Program::InsideMask | Program::OutsideMask;
    if (paint.blend != Blend::Normal || paint.edge || (state.features & Fading) != 0 ||
        piece.batch->shapeOf != Paint::NoMask ||
        !std::ranges::all_of(piece.corners, [](const auto& corner) { return corner.color.a == UINT8_MAX; })) {
        return false;
    }
    if (!paint.texture) {
        return true;
    }
    const auto isSolid = [&piece](const auto& corner) {
        const Rect& solid = piece.sprite->solid;
        return glm::all(glm::lessThanEqual(solid.Min(), corner.uv)) &&
               glm::all(glm::lessThanEqual(corner.uv, solid.Max()));
    };
    return piece.sprite != nullptr && std::ranges::all_of(piece.corners, isSolid);
}

/// Whether a piece belongs with a run whose pieces cover that much of its bounds. One that lies apart starts a run of
/// its own, because the run's bounds would overlap what lies between them and so keep it out of calls that it could
/// have joined.
bool IsNearby(const Rect& bounds, float covered, const Rect& piece) {
    constexpr float MostEmpty = 0.5F;
    return AreaOf(bounds.Union(piece)) * MostEmpty <= covered + AreaOf(piece);
}

} // namespace

void Batcher::Arrange(const DrawList& list) {
    pieces.clear();
    runs.clear();
    calls.clear();
    vertices.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        Split(list, batch);
    }
    sprites.Load();
    drewCoarser = false;
    for (Piece& piece : pieces) {
        if (piece.sprite != nullptr) {
            // One that could not be unpacked has no level at all, and never will.
            const int finest = piece.sprite->finest;
            drewCoarser = drewCoarser || (finest > piece.level && finest < Mipmaps::Levels);
            piece.level = std::clamp(piece.sprite->finest, piece.level, Mipmaps::Levels - 1);
            // What a turned picture shows lies well within its corners, and what lies beside them need not wait for
            // it. Filtering reaches a little beyond a texel of the level that is drawn.
            if (!piece.upright) {
                piece.bounds = piece.Reaching(piece.sprite->reach + FilterReach * static_cast<float>(1 << piece.level));
            }
        }
    }

    const std::span<const Piece> shown = occlusion.Trim(pieces);
    for (auto piece = shown.begin(); piece != shown.end();) {
        const State state = StateOf(*piece);
        const DrawList::Batch* batch = piece->batch;
        Run run{.bounds = piece->bounds, .firstVertex = vertices.size()};
        float covered = 0;
        for (; piece != shown.end() && piece->batch == batch && StateOf(*piece) == state &&
               IsNearby(run.bounds, covered, piece->bounds);
             ++piece) {
            run.bounds = run.bounds.Union(piece->bounds);
            covered += AreaOf(piece->bounds);
            run.opaque = run.opaque && IsOpaque(*piece, state);
            run.vertexCount += QuadCorners;
            AddVertices(*piece);
        }
        // A picture that could not be unpacked has no texture.
        if (!batch->paint.texture || state.texture != 0) {
            Schedule(state, run);
        }
    }
    WriteIndices();
}

void Batcher::Split(const DrawList& list, const DrawList::Batch& batch) {
    const Rect viewport = Rect::FromCorners(glm::round(list.Viewport().Min()), glm::round(list.Viewport().Max()));
    const auto packed = std::dynamic_pointer_cast<const PackedTexture>(batch.paint.texture);
    SpriteCache::Entry* sprite = packed ? &sprites.Find(packed) : nullptr;

    for (auto rest = std::span(list.Indices()).subspan(batch.firstIndex, batch.indexCount); rest.size() >= 3;) {
        const bool isQuad = rest.size() >= QuadIndices.size() && rest[3] == rest[0] && rest[4] == rest[2];
        const auto corner = [&](std::size_t index) { return list.Vertices()[rest[index]]; };
        Piece piece(batch, {corner(0), corner(1), corner(2), corner(isQuad ? 5 : 2)}, viewport);
        rest = rest.subspan(isQuad ? 6 : 3);
        if (piece.bounds.IsEmpty()) {
            continue;
        }
        // An upright piece is cut to a hard clip itself, so that it needs no scissor of its own and can be drawn
        // together with others.
        if (piece.upright && batch.paint.clipSoftness == Vec2() && !IsWithin(piece, piece.bounds)) {
            piece = piece.Cut(piece.bounds);
        }
        if (sprite != nullptr) {
            piece.sprite = sprite;
            piece.level = LevelFor(piece.Density());
            sprites.Want(*sprite, piece.level);
        }
        pieces.push_back(piece);
    }
}

Batcher::State Batcher::StateOf(const Piece& piece) const {
    const Paint& paint = piece.batch->paint;
    State state{.cullBackFaces = paint.cullBackFaces, .mask = paint.mask, .shapeOf = piece.batch->shapeOf};
    if (paint.texture) {
        state.features |= paint.edge ? Program::DistanceField : Program::Textured;
        state.texture = piece.sprite != nullptr ? piece.sprite->levels[piece.level].texture : nameOf(*paint.texture);
    }
    if (paint.greyscale) {
        state.features |= Program::Greyscale;
    }
    if (paint.mask != Paint::NoMask) {
        state.features |= paint.outsideMask ? Program::OutsideMask : Program::InsideMask;
    }
    if (const auto area = UnclippedArea(paint); area && !IsWithin(piece, *area)) {
        state.clip = paint.clip;
        state.clipSoftness = paint.clipSoftness;
        state.features |= paint.clipSoftness != Vec2() ? Program::SoftClip : 0U;
    }
    return state;
}

void Batcher::AddVertices(const Piece& piece) {
    const Paint& paint = piece.batch->paint;
    const Vec2 edge = paint.edge && paint.texture ? RampOf(*paint.edge, piece.Density()) : Vec2();
    const SpriteCache::Place* place = piece.sprite != nullptr ? &piece.sprite->levels[piece.level] : nullptr;
    for (auto [position, uv, color] : piece.corners) {
        // Light that hides nothing of what is beneath is added to it, so one way of blending serves for both.
        if (paint.blend == Blend::Additive && piece.batch->shapeOf == Paint::NoMask) {
            color.a = 0;
        }
        vertices.push_back({position, place != nullptr ? uv * place->scale + place->offset : uv, edge, color});
    }
}

void Batcher::Schedule(const State& state, Run run) {
    // The earliest call that it can join leaves the later ones free for what has to come after it.
    Call* joined = nullptr;
    for (Call& call : calls | std::views::reverse) {
        const bool overlaps = call.state.shapeOf == state.shapeOf && Overlaps(call, run.bounds);
        if (call.state == state) {
            joined = &call;
        }
        if (overlaps) {
            break;
        }
    }
    Call& call = joined != nullptr ? *joined : calls.emplace_back(state, run.bounds);
    call.bounds = call.bounds.Union(run.bounds);
    call.opaque = call.opaque && run.opaque;
    call.indexCount += run.vertexCount / QuadCorners * QuadIndices.size();
    run.previous = std::exchange(call.lastRun, static_cast<int>(runs.size()));
    runs.push_back(run);
}

bool Batcher::Overlaps(const Call& call, const Rect& bounds) const {
    if (!call.bounds.Overlaps(bounds)) {
        return false;
    }
    for (int run = call.lastRun; run >= 0; run = runs[run].previous) {
        if (runs[run].bounds.Overlaps(bounds)) {
            return true;
        }
    }
    return false;
}

void Batcher::WriteIndices() {
    indices.clear();
    for (Call& call : calls) {
        call.firstIndex = indices.size();
        indices.resize(call.firstIndex + call.indexCount);
        // The runs are linked from the last to the first, so the indices are written backwards.
        auto next = indices.rbegin();
        for (int run = call.lastRun; run >= 0; run = runs[run].previous) {
            const std::size_t first = runs[run].firstVertex;
            for (std::size_t end = first + runs[run].vertexCount; end > first; end -= QuadCorners) {
                for (const std::uint32_t corner : QuadIndices | std::views::reverse) {
                    *next++ = static_cast<std::uint32_t>(end - QuadCorners) + corner;
                }
            }
        }
    }
}

} // namespace Platform
