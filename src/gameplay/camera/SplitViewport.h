#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}

namespace Com::Pelvanto::Nyra::Gameplay {

enum class ScreenSide { Left, Right };
NYRA_ENUM(ScreenSide, Left, Right)

/// Keeps a camera's viewport on one side of what divides the screen, and between the bands of the interface above and
/// below the pictures when there are any, so that neither the divider nor a control hides a part of either copy of a
/// picture that the other shows.
class SplitViewport final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { Place(); }
    void OnLateUpdate() override { Place(); }
    void Place();

    Ref<Camera> cam;
    Ref<Node> divider;
    Ref<Node> top;
    Ref<Node> bottom;
    ScreenSide side = ScreenSide::Left;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
