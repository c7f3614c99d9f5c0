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
    draws.resize(std::max(smoothing, 1));
    draws[drawn++ % draws.size()] = Random::Get().Range(minIntensity, maxIntensity);
    const auto kept = std::ranges::subrange(draws.begin(), draws.begin() + std::min(drawn, draws.size()));
    image->SetAlpha(std::accumulate(kept.begin(), kept.end(), 0.0F) / static_cast<float>(kept.size()));
}

} // namespace Com::Pelvanto::Nyra::Dashboard
