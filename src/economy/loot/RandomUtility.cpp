/*
 * Draws an index with a chance in proportion to its weight. Draw scales one random value to the
 * total and walks the running sum: weights 1, 0, 3 and a value of 0.5 give a target of 2, which is
 * reached at index 2.
 */
#include "economy/loot/RandomUtility.h"

#include "platform/math/Random.h"

#include <limits>

namespace Com::Pelvanto::Nyra::Economy::RandomUtility {

namespace {

int Draw(std::span<const float> weights) {
    float total = 0;
    for (const float weight : weights) {
        total += weight > 0 ? weight : 0;
    }
    const float target = total * Random::Get().Value();
    float sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Needed because a target of 0 would otherwise pick a leading weight of 0.
        if (weights[i] > 0) {
            sum += weights[i];
            if (target <= sum) {
                return static_cast<int>(i);
            }
        }
    }
    return NothingDrawn;
}

} // namespace

int GetRandomValue(std::span<const RandomSectionRange> selections) {
    std::vector<float> weights;
    for (const RandomSelection& selection : selections) {
        weights.push_back(selection.probability);
    }
    return Draw(weights);
}

int GetRandomWeightedIndex(std::span<const float> weights) {
    // Handled apart, as an infinite total times 0 is not a number, which no sum would reach.
    const auto certain = std::ranges::find(weights, std::numeric_limits<float>::infinity());
    return certain != weights.end() ? static_cast<int>(certain - weights.begin()) : Draw(weights);
}

} // namespace Com::Pelvanto::Nyra::Economy::RandomUtility
