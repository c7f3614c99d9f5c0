#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Subject.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

/// A button's badge. A subclass starts to watch its cause in Initialize.
class BaseNotificationButton : public Component {
public:
    void Describe(Fields& fields) override;

    bool HasNotification() const { return notification->IsActiveSelf(); }
    const Subject<>& OnNotificationStateChanged() const { return onNotificationStateChanged; }

protected:
    virtual void Initialize() = 0;
    void SetHasNotification(bool value);

private:
    void OnStart() final { Initialize(); }

    Ref<Node> notification;
    Subject<> onNotificationStateChanged;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
