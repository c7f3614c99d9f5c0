/*
 * Gives a home screen layer its default slides and its on/off switch. AnimateOut and AnimateIn
 * pass the node's own width to SlideOut and SlideIn, which both end in Slide.
 */
#include "home/tabs/BaseUIController.h"

#include "home/tabs/DashboardViewType.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "ui/layout/Visibility.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

namespace {

Task<> Slide(Node& node, float from, float to, int otherIndex) {
    // To or from this tab the node jumps to its end position, and the task returned has nothing to
    // wait for.
    if (otherIndex == MetaGameTab) {
        node.SetAnchoredPosition({to, 0});
        return {};
    }
    node.SetAnchoredPosition({from, 0});
    return Tweens::AnchorMoveX(node, to, BaseUIController::TweenTime).AsTask();
}

} // namespace

NYRA_COMPONENT(BaseUIController)

void BaseUIController::Describe(Fields& fields) {
    fields.Required("canvas", canvas);
    fields.Required("graphicRaycaster", graphicRaycaster);
}

Task<> BaseUIController::AnimateOut(bool left, int newIndex) {
    return SlideOut(GetNode(), GetNode().Size().x, left, newIndex);
}

Task<> BaseUIController::AnimateIn(bool left, int oldIndex) {
    return SlideIn(GetNode(), GetNode().Size().x, left, oldIndex);
}

void BaseUIController::SetActive(bool active) const {
    // The two are switched together, since IsActive looks at the canvas alone.
    canvas->SetEnabled(active);
    graphicRaycaster->SetEnabled(active);
}

bool BaseUIController::IsActive() const {
    return canvas->IsEnabled();
}

Task<> BaseUIController::SlideOut(Node& node, float width, bool left, int newIndex) {
    return Slide(node, 0, left ? -width : width, newIndex);
}

Task<> BaseUIController::SlideIn(Node& node, float width, bool left, int oldIndex) {
    // With a width of 1080 and `left` set, this tab goes from 1080 to 0 while SlideOut takes the
    // other from 0 to -1080, so they travel side by side.
    return Slide(node, left ? width : -width, 0, oldIndex);
}

float BaseUIController::ViewWidth(const Camera& camera) {
    return CameraExtensions::OrthographicBounds(camera).width;
}

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
