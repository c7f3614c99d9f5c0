#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

/// A button's badge. A subclass starts to watch its cause in Initialize.
class BaseNotificationButton : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    virtual void Initialize() = 0;
    void SetHasNotification(bool value);

private:
    void OnStart() final { Initialize(); }

    Ref<Node> notification;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
