#include "tutorials/minigames/MiniGameTutorialController.h"

#include "platform/ui/CanvasGroup.h"

namespace Com::Pelvanto::Nyra::Tutorial {

void MiniGameTutorialController::OfferCopyOf(Button& button) {
    auto& copy = CreateDummyView(button.GetNode()).Require<Button>();
    for (int i = 0; i < copy.OnClick().TemplateListenerCount(); ++i) {
        copy.OnClick().SetTemplateListenerEnabled(i, false);
    }

    const Ref<CanvasGroup> veil = button.GetNode().Add<CanvasGroup>();
    veil->SetAlpha(0);
    OnReset([veil] {
        if (veil) {
            veil->SetAlpha(1);
            veil->DestroyComponent();
        }
    });

    copy.OnClick().Subscribe(ThisStep(), [this, live = Ref(&button)] {
        OnNext();
        live->Click();
    });
}

void MiniGameTutorialController::Step(int number) {
    if (number > 0) {
        Teach(number);
        return;
    }
    HideUntilReset(Find("PauseCanvas"));
    OnNext();
}

} // namespace Com::Pelvanto::Nyra::Tutorial
