/*
 * Turns a smooth-edged coverage picture into a smaller signed distance field. SignedDistances runs
 * the transform twice, towards the covered and towards the uncovered pixels, and subtracts one
 * result from the other. MakeDistanceField then averages blocks of those distances and maps them
 * to alpha. The transform works in squared distances throughout, and roots are taken only at the
 * end.
 */
#include "platform/text/DistanceField.h"

#include "platform/render/DrawList.h"

#include <cmath>

namespace Platform {
namespace {

// Marks a cell that is no source of distance. RunLine leaves such cells out of the envelope.
constexpr float Far = 1e10F;

/// Felzenszwalb and Huttenlocher's transform: each cell becomes the least of (a cell's value + the squared distance
/// to that cell), found a line at a time as the lower envelope of parabolas.
class DistanceTransform {
public:
    // The column pass leaves squared vertical distances, to which the row pass adds the squared
    // horizontal ones; together they are the squared straight-line distance. `width` must not be
    // zero and must divide the grid's size.
    void Run(std::vector<float>& grid, int width) {
        const int height = static_cast<int>(grid.size()) / width;
        for (int column = 0; column < width; ++column) {
            RunLine(&grid[column], height, width);
        }
        for (int row = 0; row < height; ++row) {
            RunLine(&grid[static_cast<std::size_t>(row) * width], width, 1);
        }
    }

private:
    struct Parabola {
        float centre;
        float value;
        /// From here on it is the lowest.
        float start;
    };

    // The envelope is complete before the first cell is written, so a line can be overwritten in
    // place. Far, 0, Far, Far becomes 1, 0, 1, 4; a line without a source stays as it is.
    void RunLine(float* cells, int count, std::ptrdiff_t stride) {
        envelope.clear();
        for (int index = 0; index < count; ++index) {
            if (cells[index * stride] < Far) {
                Add(static_cast<float>(index), cells[index * stride]);
            }
        }
        std::size_t lowest = 0;
        for (int index = 0; index < count && !envelope.empty(); ++index) {
            const auto at = static_cast<float>(index);
            // The starts increase along the envelope, so `lowest` only ever moves forward.
            while (lowest + 1 < envelope.size() && envelope[lowest + 1].start < at) {
                ++lowest;
            }
            const float distance = at - envelope[lowest].centre;
            cells[index * stride] = envelope[lowest].value + distance * distance;
        }
    }

    // Centres must come in increasing order, which keeps the divisor positive. A last parabola
    // that the new one undercuts before its own start is never lowest and is dropped. After (0, 0)
    // and (2, 9), which starts at 3.25, adding (3, 0) crosses the second at -2, so that goes, and
    // crosses the first at 1.5.
    void Add(float centre, float value) {
        float start = -Far;
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            start = (value - last.value + centre * centre - last.centre * last.centre) / (2 * (centre - last.centre));
            if (start > last.start) {
                break;
            }
        }
        envelope.push_back({centre, value, start});
    }

    std::vector<Parabola> envelope;
};

/// Positive inside the shape, in pixels. A partly covered pixel says how far from its centre the outline runs.
std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, int width) {
    std::vector<float> toInside(coverage.size());
    std::vector<float> toOutside(coverage.size());
    for (std::size_t index = 0; index < coverage.size(); ++index) {
        const float depth = static_cast<float>(coverage[index]) / 255 - 0.5F;
        const float outside = std::min(depth, 0.0F);
        const float inside = std::max(depth, 0.0F);
        // Coverage 51 is a depth of -0.3: 0.09 towards the inside and 0 towards the outside, so
        // the result is 0 - 0.3 = -0.3. Neighbours cannot lower it, as each adds at least 1.
        toInside[index] = coverage[index] == 0 ? Far : outside * outside;
        toOutside[index] = coverage[index] == 255 ? Far : inside * inside;
    }
    DistanceTransform transform;
    transform.Run(toInside, width);
    transform.Run(toOutside, width);
    for (std::size_t index = 0; index < coverage.size(); ++index) {
        toOutside[index] = std::sqrt(toOutside[index]) - std::sqrt(toInside[index]);
    }
    return toOutside;
}

} // namespace

Bitmap MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int oversampling) {
    const std::vector<float> distances = SignedDistances(coverage, width);
    Bitmap field(width / oversampling, static_cast<int>(coverage.size()) / width / oversampling);
    const int samples = oversampling * oversampling;
    for (int row = 0; row < field.Height(); ++row) {
        for (int column = 0; column < field.Width(); ++column) {
            float sum = 0;
            for (int sample = 0; sample < samples; ++sample) {
                // Walks the block row by row: at an oversampling of 2, sample 3 is its second row
                // and second column.
                sum += distances[(row * oversampling + sample / oversampling) * width + column * oversampling +
                                 sample % oversampling];
            }
            // Dividing by `samples` gives the mean, and by `oversampling` turns fine pixels into
            // texels: at 2, a sum of 16 is a mean of 4 pixels, or 2 texels.
            const float texels = sum / static_cast<float>(samples * oversampling);
            // The outline lies at alpha 0.5, with 1 at Reach texels inside and 0 at Reach texels
            // outside.
            field.At(column, row) = Pixel::FromColor({0, 0, 0, 0.5F + 0.5F * texels / DistanceEdge::Reach});
        }
    }
    return field;
}

} // namespace Platform
