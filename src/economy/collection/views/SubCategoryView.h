/*
 * Declares the row for one set, with its own pool of card views and its own copy of the set.
 * Initialize fills it after each spawn, and OnDespawned must run before it is reused, as it resets
 * the lifetime and returns the cards.
 */
#pragma once

#include "core/util/MemoryPool.h"
#include "economy/collection/views/AlbumCardView.h"

namespace Platform {
class Button;
}

namespace Revizidur::LanguageSystem {
class LanguageBase;
}

namespace Com::Pelvanto::Nyra::Economy {

class CurrencyHelper;
class RewardRow;

/// One set of the album: its cards, and until it is claimed, the reward for having them all.
class SubCategoryView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(const SubCollectionModel& set, const AlbumCardView::Action& onCardClick);
    void OnDespawned();

private:
    void SetCards(const AlbumCardView::Action& onCardClick);
    Task<> ClaimClick(Lifetime& shown);

    Ref<Revizidur::LanguageSystem::LanguageBase> titleText;
    Ref<Label> number;
    Ref<Node> rewardBar;
    Ref<Button> claimButton;
    Ref<RewardRow> rewardRow;
    Revizidur::Pool::MonoMemoryPool<AlbumCardView> cardViewPool;
    Service<CurrencyHelper> currencyHelper;
    Service<CollectionSystem> collectionSystem;
    Service<Manager::GameManager> gameManager;

    // Sorted for display, so its items may stand in another order than the album's. Its flags are
    // those from the time of Initialize.
    SubCollectionModel subCollectionModel;
    Lifetime whileShown;
};

} // namespace Com::Pelvanto::Nyra::Economy
