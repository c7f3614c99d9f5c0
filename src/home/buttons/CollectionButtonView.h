#pragma once

#include "home/buttons/DashboardButtonView.h"
#include "platform/inject/Service.h"

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Economy {
class CollectionSystem;
}

namespace Com::Pelvanto::Nyra::Dashboard::UI {

/// Opens the album. Its badge is lit while there is a new card, or a full set to claim.
class CollectionButtonView final : public DashboardButtonView {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnStart() override;
    void CheckBadge() const;

    Ref<Node> notificationIcon;
    Service<Economy::CollectionSystem> collectionSystem;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
