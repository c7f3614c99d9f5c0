/*
 * Renders cameras into a reduced texture with a list of blur passes and wraps the result as a
 * sprite.
 */
#include "content/camera/BlurSettings.h"

#include "platform/render/RenderTexture.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::CameraSystem {

void BlurSettings::Describe(Fields& fields) {
    fields.Optional("passes", passes);
    fields.Optional("count", count);
    fields.Optional("scale", scale);
}

SpritePtr BlurSettings::TakeSnapshot(std::span<Camera* const> cameras, const Camera& view) const {
    std::vector<float> offsets;
    offsets.reserve(count);
    for (int pass = 0; pass < count; ++pass) {
        // With passes 2 and count 3 the offsets are 2, 1 and 0.
        offsets.push_back(static_cast<float>(passes - pass));
    }
    const auto snapshot =
        std::make_shared<RenderTexture>(ToInt(view.PixelWidth() * scale), ToInt(view.PixelHeight() * scale));
    snapshot->Capture(cameras, std::move(offsets));
    // Pixels per unit that make the sprite as tall as the view: 300 texels at orthographic size 5
    // give 30, hence 10 units.
    return Sprite::FromTexture(snapshot, "FakeBlur", snapshot->Size().y / (2 * view.OrthographicSize()));
}

} // namespace Com::Pelvanto::Nyra::CameraSystem
