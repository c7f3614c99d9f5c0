/*
 * Shows one cost, with icon and amount, and pays it. Initialize stores the cost and starts loading
 * the icon; SetCanFix tints the line, and Spend takes the currency and then lets it fly from the
 * top bar to the icon. Initialize must come first, since the others work on the stored cost or on
 * the line it has filled.
 */
#include "home/meta/repair/FixItemView.h"

#include "content/assets/IAssetLoader.h"
#include "content/language/ILanguageController.h"
#include "content/language/NumberExtension.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsConstants.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/views/CurrencyIcon.h"
#include "home/meta/repair/MetaGameLevelModelExtensions.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/ui/Image.h"
#include "ui/animation/BaseTweener.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::MetaGame {

using namespace AnalyticsSystem;
using Economy::CurrencyType;

namespace {

// An affordable line has a white tint and a dark green amount, a missing one a reddish tint and a
// red amount.
constexpr Color PayableIcon{1, 1, 1, 1};
constexpr Color PayableText{0, 0.33F, 0, 1};
constexpr Color MissingIcon{0.8F, 0.65F, 0.65F, 1};
constexpr Color MissingText{0.8F, 0, 0, 1};

} // namespace

NYRA_COMPONENT(FixItemView)

void FixItemView::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("amountText", amountText);
    fields.Required("iconAnimator", iconAnimator);
}

void FixItemView::Inject(Container& services) {
    services.Fill(currencyHelper, topCanvas, assetLoader, languageController);
}

void FixItemView::Initialize(const LevelSystem::MetaGameFixItemModel& line) {
    fixItemModel = line;
    amountText->SetText(LanguageSystem::NumberExtension::FormatFloatShortened(line.amount, *languageController, 0));
    // The cost is already stored at this point, because LoadImage asks Currency() which icon to
    // fetch. The reset stops a load for the former cost from setting its icon late.
    loading.Reset();
    LoadImage().OwnedBy(loading);
}

void FixItemView::SetCanFix(bool canFix) const {
    icon->SetColor(canFix ? PayableIcon : MissingIcon);
    amountText->SetColor(canFix ? PayableText : MissingText);
}

Task<> FixItemView::Spend(const LevelSystem::MetaGameObjectModel& object) {
    // A cost of zero or less is neither spent nor animated, and the empty task stands for nothing
    // to wait for.
    if (fixItemModel.amount <= 0) {
        return {};
    }
    // Spend is not a coroutine, so the currency is taken during the call itself, before the caller
    // awaits the flight. The level and object ids go along for analytics.
    currencyHelper->SpendCurrency(Currency(), fixItemModel.amount, AnalyticsConstants::AnalyticsMetaGame,
                                  {{AnalyticEvents::Reason, AnalyticsConstants::AnalyticsMetaGame},
                                   {AnalyticEvents::Progression0, std::to_string(object.levelId)},
                                   {AnalyticEvents::Progression1, std::to_string(object.id)}},
                                  MetaGameLevelModelExtensions::NameTag(object));
    return Fly();
}

Task<> FixItemView::LoadImage() {
    // Clears and hides the icon, so that a reused line does not show the former currency while the
    // new sprite loads.
    icon->SetSprite(nullptr);
    icon->SetEnabled(false);
    icon->SetSprite(co_await Economy::LoadCurrencyIcon(*assetLoader, Currency()));
    icon->SetEnabled(true);
}

Task<> FixItemView::Fly() {
    const int amount = ToInt(fixItemModel.amount);
    const Vec3 target = icon->GetNode().Position();
    // Handed to whichever flight is chosen below, so that the icon's animation can answer the
    // arriving currency.
    const auto pulse = Guard([this] { iconAnimator->Play(); });
    // Gold and stars have flights of their own; any other currency takes the inventory flight,
    // which has to be told which one it is.
    switch (Currency()) {
    case CurrencyType::Gold:
        return topCanvas->AnimateGold(amount, target, pulse);
    case CurrencyType::Star:
        return topCanvas->AnimateStar(amount, target, pulse);
    default:
        return topCanvas->AnimateInventory(Currency(), amount, target, pulse);
    }
}

} // namespace Com::Pelvanto::Nyra::MetaGame
