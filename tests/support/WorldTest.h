#pragma once

#include "platform/render/Screen.h"
#include "platform/scene/Fields.h"
#include "platform/scene/TemplateReader.h"
#include "platform/scene/World.h"
#include "platform/text/Fonts.h"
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
    Platform::Screen screen;
    Platform::Fonts fonts;
    Platform::World world{services};
};

} // namespace Testing
