#pragma once

#include "platform/async/Ambient.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <functional>
#include <ranges>

namespace Platform {

/// A permuted congruential generator: the same seed gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t Next();

    /// From 0 up to, and not including, 1.
    float Value();
    /// From `min` up to, and not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

    /// Throws when there are no items.
    template <class Items>
    const auto& Pick(const Items& items) {
        return items.at(Range(0, static_cast<int>(items.size())));
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int count = static_cast<int>(items.size()); count > 1; --count) {
            std::ranges::swap(items[count - 1], items[Range(0, count)]);
        }
    }

private:
    std::uint64_t state = 0;
};

/// The application's generator, and its source of fresh seeds.
class Random final : public RandomGenerator, public Ambient<Random> {
public:
    /// A run that can be repeated: even the fresh seeds follow from `seed`.
    explicit Random(std::uint64_t seed) : RandomGenerator(seed), entropy(~seed) {}

    /// Seeded by the machine.
    Random();

    /// A seed that does not depend on what this generator was last seeded with.
    std::uint32_t FreshSeed() { return entropy.Next(); }
    void Reseed() { Seed(FreshSeed()); }

private:
    RandomGenerator entropy;
};

} // namespace Platform
