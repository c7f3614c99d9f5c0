/*
 * Lights a badge for new items or claimable sets, and opens the collection popup on a tap.
 * CheckBadge runs at start, when the collection changes and when a popup closes, and reads the
 * full state anew each time.
 */
#include "home/buttons/CollectionButtonView.h"

#include "economy/collection/CollectionSystem.h"
#include "platform/scene/Fields.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

namespace {

// A set that was already claimed does not count, even if canClaim is still true. A collection
// without sets gives false.
bool HasSetToClaim(const Economy::CollectionModel& collection) {
    return std::ranges::any_of(collection.subCollections,
                               [](const auto& set) { return set.canClaim && !set.isClaimed; });
}

} // namespace

NYRA_COMPONENT(CollectionButtonView)

void CollectionButtonView::Describe(Fields& fields) {
    fields.Required("notificationIcon", notificationIcon);
    fields.Action("Click", [this] { popupController->Open(PopupSystem::PopupConstants::CollectionPopup); });
}

void CollectionButtonView::Inject(Container& services) {
    services.Fill(collectionSystem, popupController);
}

void CollectionButtonView::OnStart() {
    CheckBadge();
    collectionSystem->OnCollectionChanged().Subscribe(*this, [this] { CheckBadge(); });
    // The album does not announce that a new card has been looked at.
    popupController->OnPopupClose().Subscribe(*this, [this] { CheckBadge(); });
}

void CollectionButtonView::CheckBadge() const {
    // Either cause is enough, and the collections are searched only if there are no newly unlocked
    // items.
    notificationIcon->SetActive(collectionSystem->HasJustUnlockedItems() ||
                                std::ranges::any_of(collectionSystem->Collections(), HasSetToClaim));
}

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
