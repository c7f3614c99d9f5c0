/*
 * Draws a frame in two steps: a recorder gathers the passes of the whole screen, and a device
 * carries them out into the window or a bitmap. Both are made together at the first draw and kept
 * for later frames.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Recorder.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/render/gl/Device.h"

namespace Platform {
namespace {

glm::ivec2 ScreenSize() {
    return {Screen::Get().Width(), Screen::Get().Height()};
}

} // namespace

struct Renderer::Drawing {
    Device device;
    Recorder recorder;
};

Renderer::Renderer(Window& window) : window(window) {}

// Stands here because the unique_ptr can destroy a Drawing only where that type is complete.
Renderer::~Renderer() = default;

void Renderer::Present() {
    auto& [device, recorder] = GetDrawing();
    device.DrawToWindow(recorder.RecordScreen(), ScreenSize());
    // The passes lie in the recorder's own memory, so they are cleared only after the device has
    // used them.
    recorder.Clear();
    window.Swap();
}

Bitmap Renderer::Screenshot() {
    auto& [device, recorder] = GetDrawing();
    Bitmap bitmap = device.DrawToBitmap(recorder.RecordScreen(), ScreenSize());
    recorder.Clear();
    return bitmap;
}

int Renderer::DrawCalls() const {
    return drawing ? drawing->device.DrawCalls() : 0;
}

Renderer::Drawing& Renderer::GetDrawing() {
    if (!drawing) {
        // The context is made current first, so that it is there when the device is constructed.
        window.MakeCurrent();
        drawing = std::make_unique<Drawing>();
    }
    return *drawing;
}

} // namespace Platform
