/*
 * Steps a 64-bit linear congruential state and scrambles it into 32 bits of output. Value and
 * Range use up one Next each, so adding a draw shifts all later ones.
 */
#include "platform/math/Random.h"

#include <bit>
#include <random>

namespace Platform {
namespace {

constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
constexpr std::uint64_t Increment = 1442695040888963407ULL;

std::uint64_t MachineSeed() {
    std::random_device device;
    return static_cast<std::uint64_t>(device()) << 32U | device();
}

} // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    state = (seed + Increment) * Multiplier + Increment;
}

std::uint32_t RandomGenerator::Next() {
    const std::uint64_t old = std::exchange(state, state * Multiplier + Increment);
    return std::rotr(static_cast<std::uint32_t>((old >> 18U ^ old) >> 27U), static_cast<int>(old >> 59U));
}

float RandomGenerator::Value() {
    // 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 8U) * 0x1p-24F;
}

int RandomGenerator::Range(int min, int max) {
    const auto span = static_cast<std::uint64_t>(std::max<std::int64_t>(std::int64_t{max} - min, 0));
    // Scales instead of dividing: 0x80000000 with a span of 6 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32U));
}

Random::Random() : Random(MachineSeed()) {}

} // namespace Platform
