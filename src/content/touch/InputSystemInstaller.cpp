/*
 * Binds the gesture controllers to the interfaces that the game asks for. They share the
 * TouchControls that InstallActions binds. Click and long press need factories because they also
 * work without some of the other gestures.
 */
#include "content/touch/InputSystemInstaller.h"

#include "content/touch/ClickController.h"
#include "content/touch/DragController.h"
#include "content/touch/LongPressController.h"
#include "content/touch/PinchController.h"

namespace Revizidur::NewInputSystem::TouchSystem {

using namespace InputSystem::Pointer;

void ClickInstaller::Install(Container& container) {
    container.BindFactory<ClickController, IClickEvent>([](Container& self) {
        // Get is for what the controller must have, Find for services that may be absent and are
        // then passed as null.
        return std::make_unique<ClickController>(self.Get<TouchControls>(), self.Find<IDragEvent>(),
                                                 self.Find<ILongPressEvent>());
    });
}

void DragInstaller::Install(Container& container) {
    container.Bind<DragController, IDragEvent>();
}

void LongPressInstaller::Install(Container& container) {
    container.BindFactory<LongPressController, ILongPressEvent>([](Container& self) {
        // Takes the drag service only. The click asks for this service, so asking for the click
        // here would close a circle.
        return std::make_unique<LongPressController>(self.Get<TouchControls>(), self.Find<IDragEvent>());
    });
}

void PinchInstaller::Install(Container& container) {
    container.Bind<PinchController, IZoomEvent>();
}

void InstallActions(Container& container) {
    container.Bind<TouchControls>();
}

} // namespace Revizidur::NewInputSystem::TouchSystem
