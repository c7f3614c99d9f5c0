/*
 * Shows the album one category at a time. Opening selects the Character tab and fills the list,
 * and a tab change empties the row pool and fills it again from the collection system. Taps on
 * cards come back through the row's callback to the popup, which opens the description over the
 * list. The rows are built from the album's state at that moment and are not redrawn when the
 * collection changes.
 */
#include "content/audio/Sounds.h"
#include "economy/collection/CollectionSystem.h"
#include "economy/collection/views/DescriptionView.h"
#include "economy/collection/views/SubCategoryView.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/ui/ScrollView.h"
#include "ui/buttons/RadioButtonGroup.h"
#include "ui/popups/BaseTweenAnimatedPopup.h"

namespace Com::Pelvanto::Nyra::Economy {

/// The album: a tab for each category, and a row for each of its sets.
class CollectionPopup final : public PopupSystem::BaseTweenAnimatedPopup {
public:
    void Describe(Fields& fields) override {
        BaseTweenAnimatedPopup::Describe(fields);
        fields.Required("scrollView", scrollView);
        fields.Required("content", content);
        fields.Required("tabGroup", tabGroup);
        fields.Required("descriptionView", descriptionView);
        fields.Required("subCategoryViewPool", subCategoryViewPool);
        fields.Action("CloseDescriptionClick", [this] { CloseDescriptionClick(); });
    }

    void Inject(Container& services) override {
        BaseTweenAnimatedPopup::Inject(services);
        services.Fill(collectionSystem);
    }

    Task<> OnOpening(PopupSystem::PopupArgs args) override {
        co_await BaseTweenAnimatedPopup::OnOpening(args);
        // Set silently, since the content is filled directly below. The tab index is the number of
        // the category, and the subscription casts it back the same way.
        tabGroup->SetIndexWithoutNotify(std::to_underlying(CollectableCategory::Character));
        tabGroup->OnValueChanged().Subscribe(
            WhileOpen(), [this](int index) { SetContent(static_cast<CollectableCategory>(index)); });
        SetContent(CollectableCategory::Character);
        // The description may still be showing from the last time the popup was open.
        descriptionView->Hide();
    }

    Task<> OnClosed() override {
        // This is a plain function and not a coroutine, so the rows return to the pool at once,
        // before the base class does its part.
        subCategoryViewPool.DespawnAll();
        return BaseTweenAnimatedPopup::OnClosed();
    }

    void CloseClick() override { ClickAndClose(); }

private:
    void SetContent(CollectableCategory category) {
        // The old rows go first, so a category that the album lacks leaves an empty list.
        subCategoryViewPool.DespawnAll();
        const auto& collections = collectionSystem->Collections();
        const auto collection = std::ranges::find(collections, category, &CollectionModel::category);
        if (collection != collections.end()) {
            std::ranges::for_each(collection->subCollections, [this](const auto& set) { AddRow(set); });
        }
        // Leftover momentum would carry the list away from the top again, so the movement stops
        // before the position is reset.
        scrollView->StopMovement();
        content->SetAnchoredY(0);
    }

    void AddRow(const SubCollectionModel& set) {
        if (set.isActive) {
            SubCategoryView& row = subCategoryViewPool.Spawn();
            // A reused row keeps its old place among its siblings. Moving each one to the end as
            // it is filled makes the rows follow the order of the sets.
            row.GetNode().SetAsLastSibling();
            row.Initialize(set, [this](const CollectionItemModel& card) { OnCardClick(card); });
        }
    }

    void OnCardClick(const CollectionItemModel& card) {
        // Pushed once for each description shown, and taken off again by CloseDescriptionClick, so
        // the two must stay paired.
        PushLayout(TopBar::TopCanvasViewLayout::None);
        descriptionView->Show(card);
    }

    void CloseDescriptionClick() {
        PopLayout();
        PlaySoundFx(SoundSystem::Sounds::Click);
        descriptionView->Hide();
    }

    Ref<ScrollView> scrollView;
    Ref<Node> content;
    /// Its tabs are in the order of the categories.
    Ref<UI::RadioButtonGroup> tabGroup;
    Ref<DescriptionView> descriptionView;
    Revizidur::Pool::MonoMemoryPool<SubCategoryView> subCategoryViewPool;
    Service<CollectionSystem> collectionSystem;
};

NYRA_COMPONENT(CollectionPopup)

} // namespace Com::Pelvanto::Nyra::Economy
