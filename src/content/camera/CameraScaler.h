#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::CameraSystem {

/// Sizes its node's camera to the shape of the screen: when it is created, and whenever that shape changes.
class CameraScaler final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetSize();

private:
    void OnCreate() override { SetSize(); }
    void OnUpdate() override;

    float pixelPerUnit = 100;
    Vec2 referenceResolution{2600, 1200};
    /// 0 fits the reference's width and 1 its height.
    float matchWidthOrHeight = 0.5F;
    /// The most that is ever in view, in pixels of the art.
    Vec2 maxSize{2600, 1576};
    float fittedAspect = 0;
};

} // namespace Com::Pelvanto::Nyra::CameraSystem
