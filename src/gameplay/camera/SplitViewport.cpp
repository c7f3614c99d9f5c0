#include "gameplay/camera/SplitViewport.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(SplitViewport)

void SplitViewport::Describe(Fields& fields) {
    fields.Required("cam", cam);
    fields.Required("divider", divider);
    fields.Optional("side", side);
}

void SplitViewport::Place() {
    const float width = Screen::Get().Size().x;
    const Rect gap = Canvas::ScreenRect(*divider);
    if (width <= 0 || gap.IsEmpty()) {
        return;
    }
    // Both halves keep the same width about the middle, so that they show the same part of their pictures.
    const float half = std::clamp(std::max(0.5F - gap.Min().x / width, gap.Max().x / width - 0.5F), 0.0F, 0.25F);
    const Rect viewport = side == ScreenSide::Left ? Rect::FromCorners({0, 0}, {0.5F - half, 1})
                                                   : Rect::FromCorners({0.5F + half, 0}, {1, 1});
    if (viewport != cam->ViewportRect()) {
        cam->SetViewportRect(viewport);
    }
}

} // namespace Com::Pelvanto::Nyra::Gameplay
