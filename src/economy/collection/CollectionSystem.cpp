/*
 * Keeps the album's progress and derives the state of cards and sets from it. Three stored id
 * lists are the truth: unlocked, claimed and just unlocked. The flags in collectionData are only a
 * view of them, so a change goes to a list first and then through Commit, which saves all three
 * and refreshes the flags. Unlocking or claiming a single item publishes onCollectionChanged after
 * that, so that subscribers read the new state. The class also adds the album's own texts to the
 * language controller.
 */
#include "economy/collection/CollectionSystem.h"

#include "content/language/ILanguageController.h"
#include "core/config/StoredJson.h"
#include "core/util/FindBy.h"
#include "platform/math/Random.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace Util::Config;
using namespace Util::Constants::PreferencesConstants;
using Util::FindBy;

// NOLINTNEXTLINE(modernize-pass-by-value): the container gives services their collaborators by reference.
CollectionSystem::CollectionSystem(const CollectionData& data,
                                   Revizidur::LanguageSystem::ILanguageController& languageController)
    : languageController(languageController), collectionData(data),
      unlockedItems(StoredJson::LoadOrEmpty<Ids>(CollectionPrefs)),
      claimedSubCategories(StoredJson::LoadOrEmpty<Ids>(CollectionClaimedPrefs)),
      justUnlockedItems(StoredJson::LoadOrEmpty<Ids>(JustUnlockedCollectionPrefs)) {
    // collectionData is a copy, so filling in categories and default rewards leaves the passed
    // data as it was. The category must be set before Commit, as Refresh hands it on to the cards.
    for (CollectionModel& collection : collectionData.collections) {
        for (SubCollectionModel& set : collection.subCollections) {
            set.category = collection.category;
            if (set.rewardItems.empty()) {
                set.rewardItems = collectionData.defaultReward;
            }
        }
    }
    Commit();
    // Either event may come last, so both lead to AppendLanguage, which tests for readiness
    // itself.
    languageController.IsLanguageReady().Subscribe(*this, [this] { AppendLanguage(); });
    languageController.Language().Changed().Subscribe(*this, [this] { AppendLanguage(); });
}

std::span<const SubCollectionModel> CollectionSystem::GetCharacterSubCollections() const {
    const CollectionModel* characters =
        FindBy(Collections(), &CollectionModel::category, CollectableCategory::Character);
    // An album without a character tab gives an empty span rather than a failure.
    return characters ? characters->subCollections : std::span<const SubCollectionModel>();
}

void CollectionSystem::AddRandomCollectable(CollectableRarity rarity) {
    // These two are fixed cards, unlocked through UnlockFixedCard and not by chance.
    if (rarity == CollectableRarity::First || rarity == CollectableRarity::Completed) {
        return;
    }
    // With no card left to give, the call does nothing.
    if (const auto candidates = Candidates(rarity); !candidates.empty()) {
        Unlock(Random::Get().Pick(candidates));
    }
}

void CollectionSystem::UnlockCollectable(CollectableCategory category, std::string_view subCategory,
                                         std::string_view collectableId) {
    // A named card is unlocked whether or not canUnlock is set, unlike a random one. An unknown
    // set or id changes nothing.
    if (const SubCollectionModel* set = FindSet(category, subCategory)) {
        Unlock(FindBy(set->items, &CollectionItemModel::collectableId, collectableId));
    }
}

std::optional<CollectableRarity> CollectionSystem::UnlockFirstCollectable(CollectableCategory category,
                                                                          std::string_view subCategory) {
    return UnlockFixedCard(category, subCategory, CollectableRarity::First);
}

std::optional<CollectableRarity> CollectionSystem::UnlockCompletedCollectable(CollectableCategory category,
                                                                              std::string_view subCategory) {
    return UnlockFixedCard(category, subCategory, CollectableRarity::Completed);
}

void CollectionSystem::ClaimCollectable(CollectableCategory category, std::string_view subCategory) {
    if (const SubCollectionModel* set = FindSet(category, subCategory)) {
        // Records the mark and grants nothing itself.
        claimedSubCategories.Add(set->subCategory);
        Commit();
        onCollectionChanged.Publish();
    }
}

void CollectionSystem::NotJustUnlocked(std::string_view collectableId) {
    justUnlockedItems.Remove(collectableId);
    // onCollectionChanged stays silent here, unlike after an unlock.
    Commit();
}

void CollectionSystem::UnlockAll() {
    for (const CollectionModel& collection : Collections()) {
        for (const SubCollectionModel& set : collection.subCollections) {
            for (const CollectionItemModel& card : set.items) {
                // Added straight to the list, so no card is marked as just unlocked and the one
                // Commit below serves them all.
                unlockedItems.Add(card.collectableId);
            }
        }
    }
    Commit();
}

SubCollectionModel* CollectionSystem::FindSet(CollectableCategory category, std::string_view subCategory) {
    CollectionModel* collection = FindBy(collectionData.collections, &CollectionModel::category, category);
    return collection ? FindBy(collection->subCollections, &SubCollectionModel::subCategory, subCategory) : nullptr;
}

std::vector<const CollectionItemModel*> CollectionSystem::Candidates(CollectableRarity rarity) const {
    std::vector<const CollectionItemModel*> candidates;
    for (const CollectionModel& collection : Collections()) {
        for (const SubCollectionModel& set : collection.subCollections) {
            for (const CollectionItemModel& card : set.items) {
                if (card.rarity == rarity && card.canUnlock && card.isActive && !card.isUnlocked) {
                    // The pointers lead into collectionData, whose vectors keep their size after
                    // construction, so they stay valid through the unlock.
                    candidates.push_back(&card);
                }
            }
        }
    }
    return candidates;
}

std::optional<CollectableRarity> CollectionSystem::UnlockFixedCard(CollectableCategory category,
                                                                   std::string_view subCategory,
                                                                   CollectableRarity rarity) {
    const SubCollectionModel* set = FindSet(category, subCategory);
    // Empty when the set or card is missing or the card was unlocked before, so a repeated call
    // reports nothing new.
    return set && Unlock(FindBy(set->items, &CollectionItemModel::rarity, rarity)) ? std::optional(rarity)
                                                                                   : std::nullopt;
}

bool CollectionSystem::Unlock(const CollectionItemModel* card) {
    // Add answers false for an id already listed, which keeps a duplicate from being marked, saved
    // or announced again.
    if (card == nullptr || !unlockedItems.Add(card->collectableId)) {
        return false;
    }
    justUnlockedItems.Add(card->collectableId);
    Commit();
    onCollectionChanged.Publish();
    return true;
}

// Refreshes whole sets, not just the card touched, since one First card changes canUnlock for all
// cards of its set.
void CollectionSystem::Commit() {
    StoredJson::Save(CollectionPrefs, unlockedItems);
    StoredJson::Save(CollectionClaimedPrefs, claimedSubCategories);
    StoredJson::Save(JustUnlockedCollectionPrefs, justUnlockedItems);
    for (CollectionModel& collection : collectionData.collections) {
        for (SubCollectionModel& set : collection.subCollections) {
            Refresh(set);
        }
    }
}

void CollectionSystem::Refresh(SubCollectionModel& set) const {
    const CollectionItemModel* first = FindBy(set.items, &CollectionItemModel::rarity, CollectableRarity::First);
    // A set without a First card never opens for random draws.
    const bool isOpen = first != nullptr && unlockedItems.Contains(first->collectableId);
    for (CollectionItemModel& card : set.items) {
        card.category = set.category;
        card.subCategory = set.subCategory;
        card.isActive = set.isActive;
        card.canUnlock = isOpen;
        card.isUnlocked = unlockedItems.Contains(card.collectableId);
        card.justUnlocked = justUnlockedItems.Contains(card.collectableId);
    }
    // Stays true after the claim, so isClaimed must be read as well to know whether the reward is
    // still due.
    set.canClaim = std::ranges::all_of(set.items, &CollectionItemModel::isUnlocked);
    set.isClaimed = claimedSubCategories.Contains(set.subCategory);
}

void CollectionSystem::AppendLanguage() {
    const auto* table = FindBy(collectionData.collectionLanguage, &LanguageSystem::AdditionalLanguage::language,
                               languageController.Language().Value());
    // A call that comes too early can be dropped, because the ready event repeats it. A language
    // without a table adds nothing.
    if (table && languageController.IsLanguageReady().Value()) {
        languageController.AppendLanguage(*table->textAsset);
    }
}

} // namespace Com::Pelvanto::Nyra::Economy
