#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace Bench {

/// The middle one of what `measure` gives for each sample. There must be a sample.
template <class Samples, class Measure>
double Median(const Samples& samples, Measure measure) {
    std::vector<double> values;
    for (const auto& sample : samples) {
        values.push_back(static_cast<double>(std::invoke(measure, sample)));
    }
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

} // namespace Bench
