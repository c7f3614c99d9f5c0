/*
 * Presents one promoted pack in the layout that suits it and follows the store while open. Opening
 * stores the id, subscribes to purchases and failures, then shows the chosen layout. A purchase of
 * that id closes the popup after a pause, while a failure is merely logged and leaves it open.
 */
#include "market/promotion/PromotionPopup.h"

#include "content/audio/Sounds.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/config/PreferencesConstants.h"
#include "market/promotion/CustomPromotionLayout.h"
#include "market/store/IPurchaseController.h"
#include "platform/async/Wait.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Market {

using namespace AnalyticsSystem::AnalyticsConstants;
using PopupSystem::PopupArgs;
using Revizidur::PurchaseSystem::FailReason;
using Util::Constants::PreferencesConstants::PromotionAttemptPrefs;

namespace {

constexpr std::string_view DefaultLayout = "default";
/// For the contents to fly into the top bar.
constexpr double PauseAfterPurchase = 1.7;

} // namespace

NYRA_COMPONENT(PromotionPopup)

void PromotionPopup::Describe(Fields& fields) {
    BasePromptPopup::Describe(fields);
    fields.Required("layouts", layouts);
    fields.Required("particle", particle);
    fields.Required("callToAction", callToAction);
}

void PromotionPopup::Inject(Container& services) {
    BasePromptPopup::Inject(services);
    services.Fill(purchaseController);
}

Task<> PromotionPopup::OnOpening(PopupArgs args) {
    co_await BasePromptPopup::OnOpening(args);
    // Set before the calls below, since FindLayout, the store callbacks and ReportedName read it.
    storeId = args.Get<std::string>("storeId");
    FollowStore();

    // FindLayout picks a single layout, so hiding them beforehand leaves no other one on show.
    HideLayouts();
    CustomPromotionLayout& layout = FindLayout();
    layout.Show(storeId);
    callToAction->SetActive(!layout.HidesCallToAction());

    BeginAttempt(PromotionAttemptPrefs);
}

Task<> PromotionPopup::OnOpened(PopupArgs args) {
    co_await BasePromptPopup::OnOpened(args);
    if (FindLayout().CanBuy()) {
        PlaySoundFx(SoundSystem::Sounds::Popup);
    } else {
        // The pack went off sale while the popup waited in the queue.
        ClosePopup();
    }
}

Task<> PromotionPopup::PlayOpenAnimation() {
    // The particles wait until the opening animation has finished.
    co_await BasePromptPopup::PlayOpenAnimation();
    particle->Play();
}

Task<> PromotionPopup::PlayCloseAnimation() {
    particle->Stop(true);
    return BasePromptPopup::PlayCloseAnimation();
}

Task<> PromotionPopup::OnClosed() {
    particle->Stop(true);
    HideLayouts();
    return BasePromptPopup::OnClosed();
}

void PromotionPopup::CloseClick() {
    LogEvent(AnalyticsLater);
    ClosePopup();
    PlaySoundFx(SoundSystem::Sounds::Popup);
}

CustomPromotionLayout& PromotionPopup::FindLayout() const {
    // The ids form the outer loop, so a layout made for the pack wins wherever it stands in the
    // list. With layouts "default" and "gem_pack", the store id "gem_pack" finds the second, and
    // "coin_pack" falls back to the first.
    for (const std::string_view id : {std::string_view(storeId), DefaultLayout}) {
        const auto found = std::ranges::find_if(layouts, [id](const auto& layout) { return layout->Id() == id; });
        if (found != layouts.end()) {
            return **found;
        }
    }
    throw std::logic_error("The promotion popup has no default layout");
}

void PromotionPopup::HideLayouts() const {
    std::ranges::for_each(layouts, [](const auto& layout) { layout->Hide(); });
}

void PromotionPopup::FollowStore() {
    purchaseController->OnPurchase().Subscribe(WhileOpen(), [this](const std::string& boughtId) {
        // The stream carries purchases of other products too, and these must not close this popup.
        if (boughtId == storeId) {
            OnPurchase(WhileOpen()).Forget();
        }
    });
    purchaseController->OnPurchaseFail().Subscribe(WhileOpen(), [this](const FailReason& failure) {
        if (failure.productId == storeId) {
            LogEvent(AnalyticsPurchaseFailed);
        }
    });
}

Task<> PromotionPopup::OnPurchase(Lifetime& /*owner*/) {
    LogEvent(AnalyticsPurchaseSuccess);
    // Keeps the player from closing the popup during the pause, which ends in ClosePopup anyway.
    BlockClicks();
    PushLayout(TopBar::TopCanvasViewLayout::All);
    co_await Delay(PauseAfterPurchase, Clock::Unscaled);
    ClosePopup();
}

} // namespace Com::Pelvanto::Nyra::Market
