#pragma once

#include "platform/render/Screen.h"
#include "platform/scene/Fields.h"
#include "platform/scene/TemplateReader.h"
#include "platform/scene/World.h"
#include "platform/text/Fonts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "support/LoopTest.h"

namespace Testing {

/// An empty world with a container, on a virtual clock.
class WorldTest : public LoopTest {
protected:
    void TearDown() override {
        world.Clear();
        services.Shutdown();
        LoopTest::TearDown();
    }

    /// Reads a template's root node, written as JSON.
    std::shared_ptr<Platform::Node> Read(std::string_view json) {
        Platform::ReadContext context(&services, "test");
        return Platform::ReadTemplate(Platform::Json::parse(json), context);
    }

    /// Puts an instance of that template into the scene.
    Platform::Node& Make(std::string_view json) { return Platform::Instantiate(*Read(json), world.Scene()); }

    Platform::Container services;
    /// Presses and lifts finger 0 at a screen point.
    void Tap(Platform::Vec2 point) {
        interface.input.Press(0, point);
        interface.input.Lift(0, point);
    }

    /// Taps the middle of a node on a canvas, whatever lies over it.
    void Tap(const Platform::Node& node) { Tap(Platform::Canvas::ScreenRect(node).Center()); }

    /// Moves finger 0 evenly over some frames, and lifts it.
    void Drag(Platform::Vec2 from, Platform::Vec2 to, int frames = 10) {
        interface.input.Press(0, from);
        for (int frame = 1; frame <= frames; ++frame) {
            interface.input.Move(0, Platform::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            RunFrames();
        }
        interface.input.Lift(0, to);
    }

    Platform::Screen screen;
    Platform::Fonts fonts;
    Platform::Interface interface;
    Platform::World world{services};
};

} // namespace Testing
