/*
 * Renders a list of drawings, moves a view over each and encodes the blended frames as a film.
 * `ReadShot` rasterises each drawing once, before the first frame; `Run` then steps through time
 * and lets `Paint` lay the running shots over black in their listed order. Each frame goes
 * straight to the encoder, so just one finished picture is held at a time.
 */
#include "bake/art/PropSet.h"
#include "bake/art/SvgDocument.h"
#include "bake/film/FilmEncoder.h"
#include "bake/pipeline/Importer.h"
#include "platform/math/Math.h"

#include <cairo.h>

namespace Bake {

namespace {

using namespace Platform;

constexpr int FrameRate = 24;
constexpr float DefaultDissolve = 0.8F;
constexpr Art::Pixel Black{.alpha = 255};

/// A drawing, and the way that the view takes over it. A view is its centre, in fractions, and its zoom.
struct Shot {
    Art::Raster drawing;
    Vec3 from;
    Vec3 to;
    // In seconds from the beginning of the film; `Run` fills it in, as it is the sum of the
    // earlier shots' lengths.
    float start = 0;
    float seconds = 0;
};

Vec3 ReadView(const YAML::Node& node) {
    const auto [x, y, zoom] = node.as<std::array<float, 3>>(std::array{0.5F, 0.5F, 1.0F});
    // A zoom below 1 would show more than the drawing holds, so it is raised to 1.
    return {x, y, std::max(zoom, 1.0F)};
}

Shot ReadShot(Import& import, const YAML::Node& node, Vec2 filmSize) {
    const Art::SvgDocument svg(import.DependOn(node["svg"].as<std::string>()));
    for (const std::filesystem::path& file : svg.Files()) {
        import.DependOn(file);
    }
    Shot shot{.from = ReadView(node["from"]), .to = ReadView(node["to"]), .seconds = node["seconds"].as<float>()};
    const Vec2 cover = filmSize / Vec2(svg.Whole().width, svg.Whole().height);
    // Renders at the closest zoom of the move, so that `Paint` does not have to enlarge pixels. A
    // 320 by 320 drawing in a 640 by 352 film needs a scale of 2 to cover it; with a zoom of 1.5
    // it is rendered at 3, as 960 by 960.
    const float scale = std::max(cover.x, cover.y) * std::max(shot.from.z, shot.to.z);
    shot.drawing = svg.Render(Art::PropSet(Art::PropSet::InstalledFolder()), {.scale = scale});
    return shot;
}

void Paint(Art::Raster& frame, Shot& shot, float progress, float opacity) {
    const Vec3 view = Lerp(shot.from, shot.to, progress);
    const Vec2 frameSize(frame.Width(), frame.Height());
    const Vec2 drawingSize(shot.drawing.Width(), shot.drawing.Height());
    const float scale = std::max(frameSize.x / drawingSize.x, frameSize.y / drawingSize.y) * view.z;
    const Vec2 seen = frameSize / scale;
    // Keeps the view inside the drawing. With 640 of 960 pixels seen, a centre at 0.9 asks for a
    // corner at 544 and gets 320.
    const Vec2 corner = glm::max(glm::min(Vec2(view) * drawingSize - seen / 2.0F, drawingSize - seen), Vec2(0));

    const Art::Raster::Canvas source = shot.drawing.OpenCanvas();
    const Art::Raster::Canvas canvas = frame.OpenCanvas();
    cairo_scale(canvas.get(), scale, scale);
    cairo_set_source_surface(canvas.get(), cairo_get_target(source.get()), -corner.x, -corner.y);
    // Filter and extend belong to the current source pattern, so they must follow the call that
    // sets it. Padding repeats the edge pixels where rounding makes the view reach past the
    // drawing.
    cairo_pattern_set_filter(cairo_get_source(canvas.get()), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(canvas.get(), opacity);
}

/// Reads "X.film.yaml": slow moves over drawings that dissolve into one another.
class FilmImporter final : public Importer {
public:
    std::string_view Suffix() const override { return ".film.yaml"; }

    void Run(Import& import) const override {
        const YAML::Node& root = import.Yaml();
        const auto [width, height] = root["size"].as<std::array<int, 2>>();
        // At least one frame long, since the fades divide by it.
        const float dissolve = std::max(root["dissolve"].as<float>(DefaultDissolve), 1.0F / FrameRate);
        FilmEncoder encoder(width, height, FrameRate);

        std::vector<Shot> shots;
        float length = 0;
        for (const YAML::Node& node : root["shots"]) {
            shots.emplace_back(ReadShot(import, node, Vec2(width, height))).start = length;
            length += shots.back().seconds;
        }
        const int frameCount = RoundToInt(length * FrameRate);
        if (frameCount <= 0) {
            import.Fail(root, "a film needs `shots` that take some time");
        }

        const Art::Raster black(width, height, Black);
        for (int index = 0; index < frameCount; ++index) {
            const float time = static_cast<float>(index) / FrameRate;
            Art::Raster frame = black;
            for (Shot& shot : shots) {
                // A shot goes on under the next one while that fades in.
                const float progress = (time - shot.start) / (shot.seconds + dissolve);
                // With shots of 4 seconds and a dissolve of 0.8, the first runs until 4.8, just
                // when the second is opaque. The first shot fades in from the black frame in the
                // same way.
                if (progress >= 0 && progress < 1) {
                    Paint(frame, shot, progress, Clamp01((time - shot.start) / dissolve));
                }
            }
            if (length - time < dissolve) {
                frame.Draw(black, 0, 0, 1 - (length - time) / dissolve);
            }
            encoder.Add(frame, index == frameCount - 1);
        }
        import.Emit(AssetType::Video, {}, {encoder.Bytes()});
    }
};

NYRA_BAKE_STEP(FilmImporter);

} // namespace

} // namespace Bake
