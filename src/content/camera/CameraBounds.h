#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::CameraSystem {

/// The rectangle of the world that a screen's camera must stay within.
class CameraBounds final : public Component {
public:
    void Describe(Fields& fields) override;

    Rect Bounds() const { return Rect::FromCenter(Vec2(GetNode().Position()) + offset, size); }

private:
    Vec2 size;
    Vec2 offset;
};

} // namespace Com::Pelvanto::Nyra::CameraSystem
