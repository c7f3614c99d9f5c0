/*
 * Records the enabled graphic on its own node as a mask for the draw list; without such a graphic
 * no mask is set.
 */
#include "platform/ui/ImageMask.h"

#include "platform/render/Graphic.h"
#include "platform/scene/Fields.h"

namespace Platform {

NYRA_COMPONENT(ImageMask)

void ImageMask::Describe(Fields& fields) {
    fields.Optional("showGraphic", showGraphic);
    fields.Optional("inverted", inverted);
}

Rect ImageMask::Bounds() const {
    // An inverted mask shows what lies outside its node, so its bounds must be practically
    // endless.
    return inverted ? Rect::FromCenter({}, Vec2(std::numeric_limits<float>::max())) : GetNode().LocalRect();
}

void ImageMask::Apply(DrawList& list) {
    if (auto* shape = GetNode().GetEnabled<Graphic>()) {
        list.SetMask(list.RecordMask([&] { shape->Draw(list); }), inverted);
    }
}

} // namespace Platform
