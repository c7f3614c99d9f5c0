/*
 * Carries out the shared steps of a feature's introduction. AwaitPopup stores the popup in which
 * ShowPopupButton searches, and that stores the real button which Finish clicks, so they must run
 * in this order.
 */
#include "tutorials/home/FeatureTutorialController.h"

#include "platform/async/Wait.h"
#include "ui/popups/IPopupController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

void FeatureTutorialController::SkipTutorial() {
    MarkDone();
    HomeTutorialController::SkipTutorial();
}

void FeatureTutorialController::ShowHomeButton(std::string_view name, std::string_view tag) {
    Dim(true);
    Instruct(tag);
    OfferCopy(Find(name));
}

void FeatureTutorialController::AwaitPopup(std::string key) {
    ShowSkipButton(false);
    AwaitOpening(std::move(key)).OwnedBy(ThisStep());
}

Task<> FeatureTutorialController::AwaitOpening(std::string key) {
    // The lambda may refer to the key, as the coroutine's frame holds it throughout the wait.
    co_await WaitUntil([&] { return popupController->IsPopupActive(key); });
    popup = popupController->GetPopup(key).As<Component>();
    co_await Reopen(ThisStep());
}

void FeatureTutorialController::ShowPopupButton(std::string_view pathEnd, std::string_view tag) {
    // Inactive nodes are passed over, so among several rows with the same path one whose button
    // shows is found.
    Node* live = popup->GetNode().Search([&](Node& node) { return node.IsActive() && node.PathEndsWith(pathEnd); });
    if (live == nullptr) {
        SkipTutorial();
        return;
    }
    popupButton = live->Require<Button>();
    Instruct(tag);
    OfferMuteCopy(*live);
}

void FeatureTutorialController::Finish() {
    MarkDone();
    Complete();
    popupButton->Click();
}

} // namespace Com::Pelvanto::Nyra::Tutorial
