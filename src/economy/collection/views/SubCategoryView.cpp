/*
 * Shows one set as a row with its progress, reward and cards, and runs the claim. Initialize
 * copies the set and fills the row from it, spawning a pooled card view for each item. ClaimClick
 * marks the set claimed and records the reward as a debt before it waits for anything, then plays
 * the flight and settles the debt. OnDespawned ends what is tied to the row's time on screen and
 * gives the cards back.
 */
#include "economy/collection/views/SubCategoryView.h"

#include "content/language/LanguageBase.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/flow/GameManager.h"
#include "core/util/Raise.h"
#include "economy/collection/CollectionSystem.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/views/RewardRow.h"
#include "platform/async/Wait.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/ui/Button.h"

namespace Com::Pelvanto::Nyra::Economy {

namespace {

constexpr double PauseAfterGrant = 0.5;

} // namespace

NYRA_COMPONENT(SubCategoryView)

void SubCategoryView::Describe(Fields& fields) {
    fields.Required("titleText", titleText);
    fields.Required("number", number);
    fields.Required("rewardBar", rewardBar);
    fields.Required("claimButton", claimButton);
    fields.Required("rewardRow", rewardRow);
    fields.Required("cardViewPool", cardViewPool);
    fields.Action("ClaimClick", [this] { ClaimClick(whileShown).Forget(); });
}

void SubCategoryView::Inject(Container& services) {
    services.Fill(currencyHelper, collectionSystem, gameManager);
}

void SubCategoryView::Initialize(const SubCollectionModel& set, const AlbumCardView::Action& onCardClick) {
    // Copied because SetCards sorts the items, which must not reorder the album, and because
    // ClaimClick needs the set long after this call.
    subCollectionModel = set;
    titleText->SetTag(set.subCategory + "_name");
    // Three unlocked cards out of nine give "3/9".
    number->SetText(fmt::format("{}/{}", set.UnlockedCount(), set.items.size()));
    rewardBar->SetActive(!set.isClaimed);
    claimButton->SetInteractable(set.canClaim);
    rewardRow->Show(set.rewardItems);
    SetCards(onCardClick);
}

void SubCategoryView::OnDespawned() {
    whileShown.Reset();
    cardViewPool.DespawnAll();
}

void SubCategoryView::SetCards(const AlbumCardView::Action& onCardClick) {
    // Cards are ordered by rarity, and by id within a rarity, so the order stays the same from one
    // showing to the next.
    std::ranges::sort(subCollectionModel.items, {},
                      [](const CollectionItemModel& card) { return std::tie(card.rarity, card.collectableId); });
    cardViewPool.DespawnAll();
    for (const CollectionItemModel& item : subCollectionModel.items) {
        AlbumCardView& card = cardViewPool.Spawn();
        card.GetNode().SetAsLastSibling();
        card.Initialize(item, onCardClick);
    }
}

Task<> SubCategoryView::ClaimClick(Lifetime& /*shown*/) {
    const SubCollectionModel& set = subCollectionModel;
    // Disabled before anything else, so a second tap cannot start another claim during the flight.
    claimButton->SetInteractable(false);
    collectionSystem->ClaimCollectable(set.category, set.subCategory);
    // No wait stands between the claim and the debt, so the set is not left claimed without its
    // reward being owed.
    const Debt debt =
        currencyHelper->Owe(set.rewardItems, AnalyticsSystem::AnalyticsConstants::AnalyticsCollection, set.subCategory);

    // Held until the coroutine ends, so clicks stay blocked through the flight and the pause, and
    // are released if something throws.
    const Finally blocked = Util::Raise(gameManager->BlockAllClick());
    co_await rewardRow->FlyToTopBar();
    // Settled only after the flight, so the reward is granted once it has reached the top bar.
    debt.Settle();
    co_await Delay(PauseAfterGrant);
    // Hidden by hand, since the row's copy of the set still says unclaimed and nothing here draws
    // it again.
    rewardBar->SetActive(false);
}

} // namespace Com::Pelvanto::Nyra::Economy
