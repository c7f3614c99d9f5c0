/*
 * Paints one prop with its shading and shadow, as two rasters of equal size that share one
 * position. `Draw` fetches the prop, poses it, adds a margin for the shadow, shades the body and
 * derives the shadow from the body's alpha. The body's box inside that margin is passed along, so
 * that shading and shadow are measured from the prop and not from the raster. `HideUnder` and
 * `Bounds` convert between the scene's coordinates and the figure's own.
 */
#include "bake/pictures/Figure.h"

#include "bake/pictures/PropStore.h"
#include "bake/pictures/Rgb.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace Bake::Pictures {
namespace {

using Art::Raster;

/// The height that is left of a thing lying flat.
constexpr double Foreshortening = 0.62;
constexpr std::uint8_t SolidAlpha = 96;
/// Shares of a prop's size.
constexpr float ShadowRoom = 0.3F;
constexpr float RimWidth = 0.025F;
/// In painted pixels: the thin parts of a large prop would otherwise be all rim.
constexpr int WidestRim = 2;

int Share(int length, float share) {
    // At least 1, so that small props never get an empty size or a blur of 0.
    return std::max(1, static_cast<int>(std::lround(length * share)));
}

Raster Posed(Raster prop, const Placement& placement, int size) {
    const double scale = static_cast<double>(size) / std::max(prop.Width(), prop.Height());
    // Twice the size leaves room for turning: a square prop of 100 has a diagonal of about 141,
    // which fits in 200.
    Raster posed(size * 2, size * 2);
    {
        const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> source(
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(prop.Pixels().data()),
                                                CAIRO_FORMAT_ARGB32, prop.Width(), prop.Height(),
                                                prop.Width() * static_cast<int>(sizeof(Art::Pixel))),
            cairo_surface_destroy);
        const Raster::Canvas canvas = posed.OpenCanvas();
        cairo_translate(canvas.get(), size, size);
        // Cairo applies the last transformation first: the prop is centred, flipped, turned and
        // then flattened. Flattening before the turn would squash it along its own axis instead of
        // the picture's.
        cairo_scale(canvas.get(), scale, placement.pose == Pose::Lie ? scale * Foreshortening : scale);
        cairo_rotate(canvas.get(), glm::radians(placement.turn));
        cairo_scale(canvas.get(), placement.flip ? -1 : 1, 1);
        cairo_set_source_surface(canvas.get(), source.get(), -prop.Width() / 2.0, -prop.Height() / 2.0);
        cairo_paint(canvas.get());
    }
    return posed.Trimmed();
}

/// A black shape whose alpha is the mean of `shape`'s over `radius` pixels to the left and right, turned on its side.
Raster SmearedAndTransposed(const Raster& shape, int radius) {
    Raster smeared(shape.Height(), shape.Width());
    for (int y = 0; y < shape.Height(); ++y) {
        const auto alphaAt = [&](int x) { return shape.At(std::clamp(x, 0, shape.Width() - 1), y).alpha; };
        int sum = 0;
        for (int x = -radius; x <= radius; ++x) {
            sum += alphaAt(x);
        }
        for (int x = 0; x < shape.Width(); ++x) {
            smeared.At(y, x).alpha = static_cast<std::uint8_t>(sum / (2 * radius + 1));
            // Moves the window one pixel on without summing it afresh. With a radius of 1 and
            // alphas 0, 0, 255, 0, the second pixel becomes 255 / 3 = 85.
            sum += alphaAt(x + radius + 1) - alphaAt(x - radius);
        }
    }
    return smeared;
}

Raster Silhouette(const Raster& shape, int blur) {
    const auto once = [blur](const Raster& raster) {
        // The first pass blurs along rows, the second along columns, and the second turn restores
        // the orientation. Doing both twice softens the box shape of the blur and spreads it up to
        // twice the radius.
        return SmearedAndTransposed(SmearedAndTransposed(raster, blur), blur);
    };
    return once(once(shape));
}

/// Darkens the body towards its outline and towards its foot, which gives it weight.
void Model(Raster& body, Art::Area box, int size) {
    const Raster inside = Silhouette(body, std::min(Share(size, RimWidth), WidestRim));
    for (int y = box.y; y < box.y + box.height; ++y) {
        const float down = static_cast<float>(y - box.y) / box.height;
        for (int x = box.x; x < box.x + box.width; ++x) {
            const float rim = glm::mix(0.55F, 1.0F, inside.At(x, y).alpha / 255.0F);
            // The brightness falls from 1.06 at the top to 0.8 at the foot, slowly at first
            // because `down` is squared.
            Recolour(body.At(x, y), [&](Rgb colour) { return colour * rim * (1.06F - 0.26F * down * down); });
        }
    }
}

/// The body pressed flat around its foot.
Raster Footprint(const Raster& body, Art::Area box, int size) {
    const int width = Share(box.width, 1.12F);
    const int height = Share(size, 0.13F);
    Raster footprint(body.Width(), body.Height());
    footprint.Draw(body.Cropped({box.x, box.y + box.height / 2, box.width, box.height / 2 + 1}).Scaled(width, height),
                   box.x - (width - box.width) / 2, box.y + box.height - Share(height, 0.65F));
    return Silhouette(footprint, Share(size, 0.025F));
}

Raster ShadowOf(const Raster& body, Art::Area box, int size, Pose pose) {
    Raster shadow(body.Width(), body.Height());
    switch (pose) {
    case Pose::Stand:
        // A standing prop casts a faint soft shadow to the right and a darker print at its foot.
        // The other poses shift a single shadow, and a flying one leaves the raster empty.
        shadow.Draw(Silhouette(body, Share(size, 0.05F)), Share(size, 0.03F), 0, 0.32F);
        shadow.Draw(Footprint(body, box, size), 0, 0, 0.8F);
        break;
    case Pose::Lie:
        shadow.Draw(Silhouette(body, Share(size, 0.025F)), 1, Share(size, 0.05F), 0.8F);
        break;
    case Pose::Hang:
        shadow.Draw(Silhouette(body, Share(size, 0.03F)), Share(size, 0.03F), Share(size, 0.06F), 0.62F);
        break;
    case Pose::Fly:
        break;
    }
    return shadow;
}

} // namespace

Figure Figure::Draw(const Placement& placement, float saturation, const PropStore& props) {
    const int size = Share(static_cast<int>(placement.size), PaintScale);
    Raster prop = props.Get(placement, size > 200 ? 512 : 256, saturation).Trimmed();
    const Raster posed = Posed(std::move(prop), placement, size);

    const int margin = Share(size, ShadowRoom);
    const Art::Area box{margin, margin, posed.Width(), posed.Height()};
    Figure figure;
    // Just a pointer, so the placement must outlive the figure.
    figure.placement = &placement;
    // The crop begins outside the posed prop, which surrounds it with an empty margin; `box` is
    // where the prop then lies.
    figure.body = posed.Cropped({-margin, -margin, box.width + 2 * margin, box.height + 2 * margin});
    Model(figure.body, box, size);
    figure.shadow = ShadowOf(figure.body, box, size, placement.pose);
    // A standing prop is placed by its foot, two pixels above its lower edge, and the others by
    // their centre.
    const int above = placement.pose == Pose::Stand ? box.height - 2 : box.height / 2;
    figure.x = static_cast<int>(placement.x * PaintScale) - box.width / 2 - margin;
    figure.y = static_cast<int>(placement.y * PaintScale) - above - margin;
    return figure;
}

Raster Figure::Whole() const {
    Raster whole = shadow;
    whole.Draw(body, 0, 0);
    return whole;
}

void Figure::HideUnder(const Raster& cover, int coverX, int coverY) {
    // The cover's position is made relative to the figure; one offset serves both rasters because
    // they have the same size.
    body.EraseUnder(cover, coverX - x, coverY - y);
    shadow.EraseUnder(cover, coverX - x, coverY - y);
}

Art::Area Figure::Bounds() const {
    // Fainter pixels are left out, and so is the shadow.
    const Art::Area bounds = body.Bounds(SolidAlpha);
    return {x + bounds.x, y + bounds.y, bounds.width, bounds.height};
}

} // namespace Bake::Pictures
