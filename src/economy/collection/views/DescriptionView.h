/*
 * Declares the enlarged view of a card, which reuses AlbumCardView for the picture and adds texts
 * around it. It holds no model of its own, so Show must be called for each card.
 */
#pragma once

#include "economy/collection/CollectionData.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}

namespace Revizidur::LanguageSystem {
class ILanguageController;
class LanguageBase;
} // namespace Revizidur::LanguageSystem

namespace Com::Pelvanto::Nyra::Economy {

class AlbumCardView;

/// One card of the album, enlarged, with what is written about it.
class DescriptionView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // Meant for unlocked cards: the name is written without looking at `isUnlocked`, and the album
    // passes on only taps on unlocked ones.
    void Show(const CollectionItemModel& item);
    void Hide() const { SetActive(false); }

private:
    Ref<AlbumCardView> cardView;
    Ref<Label> nameText;
    Ref<Revizidur::LanguageSystem::LanguageBase> rarityText;
    Ref<Revizidur::LanguageSystem::LanguageBase> descriptionText;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
};

} // namespace Com::Pelvanto::Nyra::Economy
