/*
 * Writes one random draw per update into a ring and sets the image's alpha to the mean.
 */
#include "home/events/FlickeringAnimation.h"

#include "platform/math/Random.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"

#include <numeric>

namespace Com::Pelvanto::Nyra::Dashboard {

NYRA_COMPONENT(FlickeringAnimation)

void FlickeringAnimation::Describe(Fields& fields) {
    fields.Required("image", image);
    fields.Optional("minIntensity", minIntensity);
    fields.Optional("maxIntensity", maxIntensity);
    fields.Optional("smoothing", smoothing);
}

void FlickeringAnimation::OnUpdate() {
    // At least one slot, so that a smoothing of 0 can't cause a modulo by zero.
    draws.resize(std::max(smoothing, 1));
    draws[drawn++ % draws.size()] = Random::Get().Range(minIntensity, maxIntensity);
    // After two draws of five, the mean covers 2 slots; older leftovers stay out.
    const std::size_t kept = std::min(drawn, draws.size());
    const float sum = std::accumulate(draws.begin(), draws.begin() + static_cast<std::ptrdiff_t>(kept), 0.0F);
    image->SetAlpha(sum / static_cast<float>(kept));
}

} // namespace Com::Pelvanto::Nyra::Dashboard
