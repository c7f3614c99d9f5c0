#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Platform {
class Image;
}

namespace Com::Pelvanto::Nyra::Dashboard {

/// Makes an image flicker like a candle: its alpha is the mean of the last few random draws.
class FlickeringAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { drawn = 0; }
    void OnUpdate() override;

    Ref<Image> image;
    float minIntensity = 0;
    float maxIntensity = 1;
    int smoothing = 5;
    /// The last `smoothing` draws, in a ring; `drawn` counts them from the start.
    std::vector<float> draws;
    std::size_t drawn = 0;
};

} // namespace Com::Pelvanto::Nyra::Dashboard
