#include "bake/pictures/Finish.h"

#include "bake/pictures/Rgb.h"
#include "bake/pipeline/SourceError.h"

#include <fmt/format.h>

#include <map>

namespace Bake::Pictures {
namespace {

/// The colours of a material in shadow, in plain light and in a highlight.
struct Material {
    Rgb dark;
    Rgb middle;
    Rgb bright;

    Rgb At(float tone) const {
        return tone < 0.5F ? glm::mix(dark, middle, tone * 2) : glm::mix(middle, bright, tone * 2 - 1);
    }
};

/// Sets how far a prop's tones are spread over its material; higher is flatter.
constexpr float ToneSpread = 5.0F;
/// The props lean to violet and pink; these lean them back, to grey and crimson.
constexpr float VioletCut = 0.55F;
constexpr Rgb Warmth{0.96F, 0.93F, 0.82F};
constexpr float Depth = 1.2F;

Rgb Hex(unsigned value) {
    return Rgb(value >> 16, (value >> 8) & 0xff, value & 0xff) / 255.0F;
}

const Material& MaterialOf(const Placement& placement) {
    static const std::map<std::string, Material> materials = {
        {"brass", {Hex(0x3a2208), Hex(0xb88a36), Hex(0xfff0b0)}},
        {"copper", {Hex(0x34140a), Hex(0xb4623a), Hex(0xffd0a0)}},
        {"silver", {Hex(0x24282e), Hex(0x9aa2a8), Hex(0xffffff)}},
        {"iron", {Hex(0x0c0c0e), Hex(0x46484c), Hex(0xb4b4b0)}},
        {"wood", {Hex(0x28140a), Hex(0x96602e), Hex(0xe8bc80)}},
        {"stone", {Hex(0x34322c), Hex(0x989484), Hex(0xe4e0cc)}},
        {"ivory", {Hex(0x54422c), Hex(0xd2c09a), Hex(0xfffae8)}},
        {"jade", {Hex(0x0c2c20), Hex(0x4a9870), Hex(0xd0f0cc)}},
        {"porcelain", {Hex(0x1c3070), Hex(0xb4c4dc), Hex(0xffffff)}},
    };
    const auto found = materials.find(placement.finish);
    if (found == materials.end()) {
        throw SourceError(placement.source, fmt::format("there is no finish called \"{}\"", placement.finish));
    }
    return found->second;
}

float Brightness(Rgb colour) {
    return glm::dot(colour, Rgb(0.3F, 0.59F, 0.11F));
}

/// Centres the prop's tones on the material's middle, so that black and white props come out alike.
void Recast(Art::Raster& prop, const Material& material) {
    float count = 0;
    float sum = 0;
    float squares = 0;
    for (const Art::Pixel pixel : prop.Pixels()) {
        if (pixel.alpha == 255) {
            const float brightness = Brightness(OverBlack(pixel));
            count += 1;
            sum += brightness;
            squares += brightness * brightness;
        }
    }
    const float mean = sum / std::max(count, 1.0F);
    const float deviation = std::sqrt(std::max(squares / std::max(count, 1.0F) - mean * mean, 0.002F));
    for (Art::Pixel& pixel : prop.Pixels()) {
        Recolour(pixel, [&](Rgb colour) {
            return material.At(glm::clamp(0.52F + (Brightness(colour) - mean) / (deviation * ToneSpread), 0.0F, 1.0F));
        });
    }
}

} // namespace

void ApplyFinish(Art::Raster& prop, const Placement& placement) {
    Recast(prop, MaterialOf(placement));
}

void ToneDown(Art::Raster& prop, float saturation) {
    for (Art::Pixel& pixel : prop.Pixels()) {
        Recolour(pixel, [&](Rgb colour) {
            colour.b -= VioletCut * std::max(std::min(colour.r, colour.b) - colour.g, 0.0F);
            return glm::pow(glm::mix(Rgb(Brightness(colour)), colour, saturation), Rgb(Depth)) * Warmth;
        });
    }
}

} // namespace Bake::Pictures
