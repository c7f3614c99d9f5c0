#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/render/gl/Device.h"

namespace Platform {
namespace {

glm::ivec2 ScreenSize() {
    return {Screen::Get().Width(), Screen::Get().Height()};
}

std::vector<Pass> RecordFrame() {
    for (Camera* camera : Camera::All()) {
        if (camera->TargetTexture()) {
            camera->TargetTexture()->Capture({&camera, 1});
        }
    }
    return Pass::RecordScreen();
}

} // namespace

Renderer::Renderer(Window& window) : window(window) {}

Renderer::~Renderer() = default;

void Renderer::Present() {
    GetDevice().DrawToWindow(RecordFrame(), ScreenSize());
    window.Swap();
}

Bitmap Renderer::Screenshot() {
    return GetDevice().DrawToBitmap(RecordFrame(), ScreenSize());
}

Device& Renderer::GetDevice() {
    if (!device) {
        window.MakeCurrent();
        device = std::make_unique<Device>();
    }
    return *device;
}

} // namespace Platform
