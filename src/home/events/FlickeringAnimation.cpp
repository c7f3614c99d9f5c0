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
    if (!draws.empty() && std::ssize(draws) >= smoothing) {
        draws.pop_front();
    }
    draws.push_back(Random::Get().Range(minIntensity, maxIntensity));
    image->SetAlpha(std::accumulate(draws.begin(), draws.end(), 0.0F) / static_cast<float>(draws.size()));
}

} // namespace Com::Pelvanto::Nyra::Dashboard
