/*
 * Builds a title card from its arguments, keeps it up for a moment and closes it without any
 * input. The opening sets everything in one go and returns a finished task, and the countdown
 * starts in OnOpened. Closing resets the card and runs the caller's callback.
 */
#include "gameplay/popups/TimerPopup.h"

#include "content/language/ILanguageController.h"
#include "content/language/LanguageBase.h"
#include "core/util/CallOnce.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::Gameplay {

using PopupSystem::PopupArgs;

namespace {

constexpr double SecondsShown = 1.5;

} // namespace

NYRA_COMPONENT(TimerPopup)

void TimerPopup::Describe(Fields& fields) {
    BasePopupExtended::Describe(fields);
    fields.Required("background", background);
    fields.Required("title", title);
    fields.Required("card", card);
}

void TimerPopup::Inject(Container& services) {
    BasePopupExtended::Inject(services);
    services.Fill(languageController);
}

Task<> TimerPopup::OnOpening(PopupArgs args) {
    onCompleted = args.GetAction("onCompleted");
    std::vector<std::string> values;
    if (args.Has("findAllTag")) {
        // Translated here, because the title gets this as a value to fill in and not as a tag;
        // FindAllManager supplies the tag.
        values.push_back(languageController->GetText(args.Get<std::string>("findAllTag")));
    }
    title->SetTagAndValues(args.Get<std::string>("type"), std::move(values));
    background->SetAlpha(args.GetOr<float>("alpha"));
    GetCanvasGroup().SetAlpha(1);
    card->SetActive(true);
    return {};
}

Task<> TimerPopup::OnOpened(PopupArgs args) {
    co_await BasePopupExtended::OnOpened(args);
    // Runs on scaled time, so the 1.5 seconds stretch when game time is slowed and stand still
    // when it is stopped.
    After(WhileOpen(), SecondsShown, Clock::Scaled, [this] { ClosePopup(); });
}

Task<> TimerPopup::OnClosed() {
    // Off again, so that the next opening switches it on afresh.
    card->SetActive(false);
    Util::CallOnce(onCompleted);
    return {};
}

} // namespace Com::Pelvanto::Nyra::Gameplay
