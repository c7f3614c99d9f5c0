/*
 * Builds a box's odds table from the injected BoxData and lays it over the screen. Both Show calls
 * go through ShowTable, which sorts the ranges, refills the pooled rows and rewinds the scroll
 * before the view appears. The call with a box type then adds that box's picture and sets the
 * table off to one side.
 */
#include "economy/boxes/BoxProbabilityView.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "economy/currency/CurrencyExtensions.h"
#include "economy/loot/BoxData.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/ui/ScrollView.h"

namespace Com::Pelvanto::Nyra::Economy {

namespace {

/// The balances come first, then boxes, modifiers, boosters, materials and cards.
auto Rank(const RandomSectionRange& range) {
    const CurrencyType currency = range.currency;
    // False sorts before true and earlier tests outweigh later ones, so a row with only IsModifier
    // true precedes one with only IsBooster true.
    return std::tuple(IsCollectable(currency), IsItem(currency), IsBooster(currency), IsModifier(currency), currency);
}

} // namespace

NYRA_COMPONENT(BoxProbabilityView)

void BoxProbabilityView::Describe(Fields& fields) {
    fields.Required("itemProbabilitiesPanel", itemProbabilitiesPanel);
    fields.Required("scrollRect", scrollRect);
    fields.Required("content", content);
    fields.Required("basicBox", basicBox);
    fields.Required("premiumBox", premiumBox);
    fields.Required("sideStep", sideStep);
    fields.Required("rowPool", rowPool);
    fields.Action("Show", [this] { Show(); });
    fields.Action("HideClick", [this] { CloseClick(); });
}

void BoxProbabilityView::Inject(Container& services) {
    services.Fill(boxData, soundController);
}

void BoxProbabilityView::Show(ItemType boxType) {
    const bool isPremium = boxType == ItemType::PremiumBox;
    ShowTable(boxType, isPremium ? -sideStep : sideStep);
    (isPremium ? premiumBox : basicBox)->SetActive(true);
}

void BoxProbabilityView::Show() {
    ShowTable(ItemType::PremiumBox, 0);
}

void BoxProbabilityView::ShowTable(ItemType boxType, float x) {
    // A copy, since the sort must not reorder the shared BoxData.
    std::vector<RandomSectionRange> ranges = boxData->Box(boxType).itemProbabilities;
    std::ranges::stable_sort(ranges, {}, Rank);
    rowPool.DespawnAll();
    for (int order = 0; const RandomSectionRange& range : ranges) {
        BoxProbabilityItemView& row = rowPool.Spawn();
        // A reused row may keep its old place among the siblings, so each goes last to follow the
        // sorted order.
        row.GetNode().SetAsLastSibling();
        row.Initialize(range, order++);
    }
    basicBox->SetActive(false);
    premiumBox->SetActive(false);
    itemProbabilitiesPanel->SetAnchoredX(x);
    // Leftover scroll speed would carry the content away from the top again.
    scrollRect->StopMovement();
    content->SetAnchoredPosition({0, 0});
    SetActive(true);
}

void BoxProbabilityView::CloseClick() {
    soundController->PlaySound(SoundSystem::Sounds::Click);
    Hide();
}

} // namespace Com::Pelvanto::Nyra::Economy
