#include "tutorials/home/FeatureTutorialController.h"

#include "platform/async/Wait.h"
#include "platform/ui/Layout.h"
#include "ui/popups/IPopupController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

void FeatureTutorialController::SkipTutorial() {
    MarkDone();
    HomeTutorialController::SkipTutorial();
}

void FeatureTutorialController::ShowHomeButton(std::string_view name, std::string_view tag) {
    BeginStep(true);
    Instruct(tag, InstructionInsets);
    Node& live = Find(name);
    // The tutorial may begin in the very frame in which the row of buttons changed.
    Layout::Rebuild(*live.Parent());
    AwaitTap(CreateDummyView(live).Require<Button>());
}

void FeatureTutorialController::AwaitPopup(std::string key) {
    BeginStep(false);
    AwaitOpening(std::move(key)).OwnedBy(ThisStep());
}

Task<> FeatureTutorialController::AwaitOpening(std::string key) {
    co_await WaitUntil([&] { return popupController->IsPopupActive(key); });
    popup = popupController->GetPopup(key).As<Component>();
    co_await Reopen(ThisStep());
}

void FeatureTutorialController::ShowPopupButton(std::string_view pathEnd, std::string_view tag) {
    const Node* live =
        popup->GetNode().Search([&](Node& node) { return node.IsActive() && node.PathEndsWith(pathEnd); });
    if (live == nullptr) {
        SkipTutorial();
        return;
    }
    popupButton = live->Require<Button>();
    Instruct(tag, InstructionInsets);
    auto& copy = CreateDummyView(*live).Require<Button>();
    for (int listener = 0; listener < copy.OnClick().TemplateListenerCount(); ++listener) {
        copy.OnClick().SetTemplateListenerEnabled(listener, false);
    }
    AwaitTap(copy);
}

void FeatureTutorialController::Finish() {
    MarkDone();
    Complete();
    popupButton->Click();
}

} // namespace Com::Pelvanto::Nyra::Tutorial
