#include "engagement/prompts/PromotionManager.h"

#include "core/flow/GameManager.h"
#include "core/util/DateTimeHelper.h"
#include "engagement/prompts/StoryPosition.h"
#include "market/MarketManager.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/queue/PopupQueueExtension.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

using namespace Market;
using namespace PopupSystem::PopupConstants;
using Revizidur::PopupSystem::PopupQueueExtension::AddPopupToOpenQueue;

namespace {

constexpr StoryPosition OffersFrom{0, 1};
constexpr TimeSpan StarterPackDelay = TimeSpan::FromSeconds(600);

} // namespace

PromotionManager::PromotionManager(MarketManager& marketManager,
                                   Revizidur::PopupSystem::IPopupController& popupController,
                                   const LevelSystem::ILevelSystemController& levelSystemController,
                                   const Manager::GameManager& gameManager)
    : marketManager(marketManager), popupController(popupController), levelSystemController(levelSystemController),
      gameManager(gameManager) {
    marketManager.OnRefresh().Subscribe(*this, [this] { Refresh(); });
    marketManager.OnRefreshOffer().Subscribe(*this, [this] { Refresh(); });
}

void PromotionManager::Refresh() {
    firstPack = nullptr;
    for (const std::string& storeId : marketManager.PromotionIds()) {
        const PackPtr pack = marketManager.GetMarketPack(storeId);
        const bool isOpen = pack->packState == PackState::CanBuy || pack->packState == PackState::CanOffer;
        if (pack->isActive && isOpen && (!firstPack || pack->order < firstPack->order)) {
            firstPack = pack;
        }
    }
    currentOffer = marketManager.CurrentOffer();
}

Task<bool> PromotionManager::ShowPromotionPopup() {
    if (isShowed) {
        co_return false;
    }
    if (firstPack && (!currentOffer || firstPack->order < currentOffer->priority)) {
        if (StoryPosition::Latest(levelSystemController) >= SettledIn) {
            co_await ShowFirstPack();
            isShowed = true;
        }
    } else if (IsOfferDue()) {
        co_await ShowOfferPopup();
        isShowed = true;
    }
    co_return isShowed;
}

Task<> PromotionManager::ShowOfferPopup() {
    const std::string key = currentOffer ? currentOffer->PopupKey() : "";
    if (key.empty()) {
        return {};
    }
    return AddPopupToOpenQueue(popupController, key,
                               {{"offerModel", currentOffer}, {"storeId", currentOffer->ProcessedStoreId()}});
}

bool PromotionManager::IsOfferDue() const {
    if (!currentOffer || StoryPosition::Latest(levelSystemController) < OffersFrom) {
        return false;
    }
    return currentOffer->offerType != OfferType::StarterPack ||
           Revizidur::TimeSystem::DateTimeHelper::GetTime() - gameManager.FirstOpenDate() >= StarterPackDelay;
}

Task<> PromotionManager::ShowFirstPack() {
    const PackPtr pack = firstPack;
    marketManager.StartPack(*pack);
    return AddPopupToOpenQueue(popupController, PromotionPopup, {{"storeId", pack->ProcessedStoreId()}});
}

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
