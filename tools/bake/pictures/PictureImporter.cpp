/*
 * Turns one picture file into the assets of its episode. Run checks the lists before it paints and
 * checks what can be seen afterwards, and it emits nothing until both checks have passed. The
 * atlas, template and texts belong to the episode, while the thumbnail and the clue images go out
 * as pieces for galleries that the whole story shares.
 */
#include "bake/art/PropSet.h"
#include "bake/art/SvgDocument.h"
#include "bake/atlas/AtlasPacker.h"
#include "bake/pictures/Gallery.h"
#include "bake/pictures/PictureRules.h"
#include "bake/pictures/PictureTemplate.h"
#include "bake/pictures/PropStore.h"
#include "bake/pipeline/Importer.h"

#include <algorithm>

namespace Bake::Pictures {
namespace {

constexpr const char* NamesFile = "assets/pictures/names.yaml";
constexpr int ThumbnailWidth = 960;
constexpr int ThumbnailHeight = 600;
/// Painted pixels for each pixel of a thumbnail.
constexpr float ThumbnailReduction = 2.5F;
constexpr int ClueSize = 384;
constexpr float ClueSaturation = 0.9F;

void ThrowIfAny(const Faults& faults) {
    if (!faults.empty()) {
        throw SourceError(faults);
    }
}

AtlasSprite SpriteOf(const Figure& figure) {
    const Art::Area bounds = figure.Bounds();
    AtlasSprite sprite{.name = NameOf(figure), .picture = figure.Whole(), .pixelsPerUnit = PaintedPixelsPerUnit};
    // The pivot is the centre of the body, not of body and shadow together, as a share of the
    // raster with 0 at the bottom. In a raster 200 wide at x 1000, a body 100 wide at x 1040 gives
    // (40 + 50) / 200 = 0.45. It is worked out from the untrimmed size, hence before Trim.
    sprite.pivot = {(bounds.x - figure.x + bounds.width / 2.0F) / sprite.picture.Width(),
                    1 - (bounds.y - figure.y + bounds.height / 2.0F) / sprite.picture.Height()};
    sprite.Trim();
    return sprite;
}

Asset AtlasOf(const Painting& painting) {
    std::vector<AtlasSprite> sprites = {
        {.name = RoomSprite, .picture = painting.Room(), .pixelsPerUnit = PaintedPixelsPerUnit}};
    std::ranges::transform(painting.Figures(), std::back_inserter(sprites), SpriteOf);
    return PackAtlas(sprites);
}

Json TextsOf(const Picture& picture, const NameTable& names) {
    Json texts;
    for (const Placement* object : picture.Findables()) {
        // Thing and Set return null for a key that the table lacks, so every name and set must be
        // in it before this runs.
        texts[picture.TagOf(*object)] = NameTable::ToText(*names.Thing(object->name));
    }
    for (const Placement& member : picture.sets) {
        texts[picture.TagOfSet(member.prop)] = NameTable::ToText(*names.Set(member.prop));
    }
    return texts;
}

Art::Raster ThumbnailOf(const Picture& picture, const Painting& painting) {
    // The empty level shows the objects alone, so the thumbnail gives away no secrets or sets.
    const Art::Raster whole = painting.Show(picture.ShownIn({}));
    // Centres the view, then pushes it back inside the picture. Across, the view takes 2400 of
    // 3900 pixels: centre 1300 gives 1950 - 1200 = 750, while centre 100 gives -1050, which
    // becomes 0. The view must not be longer than the picture, as clamp needs its limits in order.
    const auto place = [](int centre, int length, int limit) {
        return std::clamp(static_cast<int>(centre * PaintScale) - length / 2, 0, limit - length);
    };
    const int width = ThumbnailWidth * ThumbnailReduction;
    const int height = ThumbnailHeight * ThumbnailReduction;
    const Art::Area view{place(picture.thumbnailX, width, whole.Width()),
                         place(picture.thumbnailY, height, whole.Height()), width, height};
    return whole.Cropped(view).Scaled(ThumbnailWidth, ThumbnailHeight);
}

/// A story's galleries are downloaded with its first episode.
Asset GallerySprite(const Picture& picture, std::string_view gallery, const std::string& name,
                    const Art::Raster& image) {
    return {.key = name,
            .type = std::string(GalleryPiece),
            .labels = LabelsOf(picture.story, 0),
            .header = {{"atlas", fmt::format("{}Story_{}", gallery, picture.story)}, {"name", name}},
            .blobs = {image.ToPng()}};
}

/// Makes an episode's template, atlas, object names, thumbnail and clue images out of its X.picture.yaml.
class PictureImporter final : public Importer {
public:
    std::string_view Suffix() const override { return ".picture.yaml"; }

    void Run(Import& import) const override {
        const Picture picture = ParsePicture(import.Read(import.File()), import.File());
        const NameTable names(import.Read(NamesFile));
        ThrowIfAny(FaultsInLists(picture, names));

        const Art::SvgDocument room(import.DependOn(picture.room));
        for (const std::filesystem::path& file : room.Files()) {
            import.DependOn(file);
        }
        const Art::PropSet props(Art::PropSet::InstalledFolder());
        const Painting painting(picture, room, props);
        ThrowIfAny(FaultsInSight(picture, painting));

        // For the assets that share the episode's key and labels. Gallery sprites are emitted
        // directly, because they bring their own key and the labels of the first episode.
        const auto emit = [&](Asset asset) {
            asset.key = picture.Key();
            asset.labels = LabelsOf(picture.story, picture.episode);
            import.Emit(std::move(asset));
        };
        emit(AtlasOf(painting));
        emit({.type = std::string(PieceType::Template), .header = TemplateOf(picture, painting)});
        emit({.type = std::string(PieceType::Texts), .header = TextsOf(picture, names)});

        import.Emit(GallerySprite(picture, "Thumbnails", picture.Key(), ThumbnailOf(picture, painting)));
        for (const Placement& secret : picture.secrets) {
            // Drawn anew instead of cut from the painting, where the room or nearer decor may hide
            // part of the secret.
            const Art::Raster clue = PropStore(room, props).Get(secret, ClueSize, ClueSaturation);
            import.Emit(GallerySprite(picture, "SecretObjects", picture.TagOf(secret), clue));
        }
    }
};

NYRA_BAKE_STEP(PictureImporter);

} // namespace
} // namespace Bake::Pictures
