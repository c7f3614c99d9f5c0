#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

/// A button, or a group of them, that comes and goes with the tabs of the home screen.
class DashboardButtonView : public Component {
public:
    /// A button whose feature is still locked stays hidden.
    void Show(bool show) const { SetActive(show && IsUnlocked()); }

protected:
    virtual bool IsUnlocked() const { return true; }
};

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
