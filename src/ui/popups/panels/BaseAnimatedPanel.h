#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

/// One half of an AnimatedFile.
class BaseAnimatedPanel : public Component {
public:
    /// Takes the closed state at once.
    virtual void ResetView() = 0;
    virtual Task<> Open() = 0;
    virtual Task<> Close() = 0;
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
