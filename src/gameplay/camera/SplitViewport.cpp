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
    fields.Optional("top", top);
    fields.Optional("bottom", bottom);
}

void SplitViewport::Place() {
    const Vec2 size = Screen::Get().Size();
    const Rect gap = Canvas::ScreenRect(*divider);
    if (size.x <= 0 || size.y <= 0 || gap.IsEmpty()) {
        return;
    }
    // Both halves keep the same width about the middle, so that they show the same part of their pictures.
    const float half = std::clamp(std::max(0.5F - gap.Min().x / size.x, gap.Max().x / size.x - 0.5F), 0.0F, 0.25F);
    // The bands take at most a third of the height each, whatever their size.
    constexpr float MostBand = 1.0F / 3;
    const float low = bottom ? std::clamp(Canvas::ScreenRect(*bottom).Max().y / size.y, 0.0F, MostBand) : 0.0F;
    const float high = top ? std::clamp(Canvas::ScreenRect(*top).Min().y / size.y, 1 - MostBand, 1.0F) : 1.0F;
    const Rect viewport = side == ScreenSide::Left ? Rect::FromCorners({0, low}, {0.5F - half, high})
                                                   : Rect::FromCorners({0.5F + half, low}, {1, high});
    if (viewport != cam->ViewportRect()) {
        cam->SetViewportRect(viewport);
    }
}

} // namespace Com::Pelvanto::Nyra::Gameplay
