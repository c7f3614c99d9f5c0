/*
 * Keeps the caller's action from opening until the player answers. Yes runs it once and closing
 * drops it, and either answer is logged.
 */
#include "content/downloads/DownloadWarningPopup.h"

#include "content/audio/Sounds.h"
#include "content/language/LanguageBase.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/util/NumberUtility.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

using namespace AnalyticsSystem;

NYRA_COMPONENT(DownloadWarningPopup)

void DownloadWarningPopup::Describe(Fields& fields) {
    BasePopupExtended::Describe(fields);
    fields.Required("text", text);
    fields.Action("YesClick", [this] { YesClick(); });
}

Task<> DownloadWarningPopup::OnOpening(PopupArgs args) {
    co_await BasePopupExtended::OnOpening(args);
    PushLayout(TopBar::TopCanvasViewLayout::None, true);
    onConfirm = args.GetAction("onConfirm");
    text->SetValues({Util::NumberUtility::FormatBytes(args.Get<std::int64_t>("size"))});
}

void DownloadWarningPopup::YesClick() {
    // Clicks are ignored once the popup is no longer open, so a late one can't call an action that
    // has already been taken out.
    if (!IsOpen()) {
        return;
    }
    // Moved into a local, the action survives the closing of the popup and can't run twice. It
    // runs after ClosePopup because it may open a popup itself, as the one from
    // StoryAssetDownloader does.
    const std::function<void()> confirm = std::exchange(onConfirm, nullptr);
    PlaySoundFx(SoundSystem::Sounds::Click);
    ClosePopup();
    confirm();
    LogAnswer("Yes");
}

void DownloadWarningPopup::CloseClick() {
    if (!IsOpen()) {
        return;
    }
    onConfirm = nullptr;
    BasePopupExtended::CloseClick();
    LogAnswer("No");
}

void DownloadWarningPopup::LogAnswer(std::string_view answer) const {
    analyticsManager->LogEvent(AnalyticEvents::Download, {{AnalyticEvents::Confirm, answer}});
}

} // namespace Com::Pelvanto::Nyra::PopupSystem
