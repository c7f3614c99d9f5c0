/*
 * Turns the screen's safe area into fractions of the screen's size and anchors the node to them.
 */
#include "platform/ui/SafeArea.h"

#include "platform/render/Screen.h"
#include "platform/scene/Fields.h"

namespace Platform {

NYRA_COMPONENT(SafeArea)

void SafeArea::Refresh() {
    const Screen& screen = Screen::Get();
    GetNode().SetAnchors(screen.SafeArea().Min() / screen.Size(), screen.SafeArea().Max() / screen.Size());
}

} // namespace Platform
