/*
 * Slides a panel in and out and fills it with the cards of one floor. Refresh reads the building,
 * sets up the floor buttons and picks a floor in the radio group; the group's notification then
 * leads to SetFloor, which builds the cards. A tap on a floor button takes the same last step.
 * Initialize must therefore have subscribed before the first Refresh.
 */
#include "home/meta/drawer/DrawerPanel.h"

#include "core/flow/GameManager.h"
#include "home/meta/drawer/DrawerFloorButton.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "progression/ILevelSystemController.h"
#include "ui/buttons/RadioButtonGroup.h"

namespace Com::Pelvanto::Nyra::MetaGame {

using namespace LevelSystem;

namespace {

constexpr float TweenTime = 0.2F;
/// A building that promises more pads each floor to this many.
constexpr int CardsOnAFloor = 5;

} // namespace

NYRA_COMPONENT(DrawerPanel)

void DrawerPanel::Describe(Fields& fields) {
    fields.Required("floorGroup", floorGroup);
    fields.Required("floorButtons", floorButtons);
    fields.Required("content", content);
    fields.Required("levelPool", levelPool);
}

void DrawerPanel::Inject(Container& services) {
    services.Fill(gameManager, levelSystemController);
}

void DrawerPanel::Initialize() {
    floorGroup->OnValueChanged().Subscribe(*this, [this](int index) { SetFloor(index); });
    SetActive(false);
}

void DrawerPanel::Refresh() {
    buildingModel = levelSystemController->GetMetaBuilding(gameManager->ActiveMetaBuilding().Value());
    for (int floor = 0; floor < std::ssize(floorButtons); ++floor) {
        const bool exists = floor < buildingModel.numberOfFloors;
        // There may be fewer tags than floors. A floor without one falls back to its number
        // counted from one, so index 1 reads as floor 2.
        const bool isNamed = exists && floor < std::ssize(buildingModel.floorTags);
        floorButtons[floor]->SetInteractable(exists);
        floorButtons[floor]->SetTag(isNamed ? buildingModel.floorTags[floor]
                                            : std::vector<std::string>{"floor", std::to_string(floor + 1)});
    }
    const MetaGameLevelModel current =
        levelSystemController->GetMetaLevel(buildingModel.buildingId, gameManager->ActiveMataLevel().Value());
    // The notification is forced because the cards must be rebuilt even when the index stays the
    // same: the levels may have changed, and Hide has removed the cards. A coming-soon level has
    // no floor to turn to, so the top one is chosen, index 2 of 3 floors.
    floorGroup->SetIndexAndForceNotify(current.IsComingSoon() ? buildingModel.numberOfFloors - 1 : current.floorNumber);
}

Task<> DrawerPanel::Show() {
    SetActive(true);
    // The cards are in place before the slide begins. At a width of 800, it runs from 800 to 0,
    // and Hide goes the other way.
    Refresh();
    return Slide(GetNode().Size().x, 0);
}

Task<> DrawerPanel::Hide() {
    co_await Slide(0, GetNode().Size().x);
    levelPool.DespawnAll();
    SetActive(false);
}

void DrawerPanel::SetFloor(int index) {
    levelPool.DespawnAll();
    for (MetaGameLevelModel& level : levelSystemController->GetMetaLevels(buildingModel.buildingId)) {
        if (level.floorNumber == index) {
            AddCard(std::move(level));
        }
    }
    // A floor with 3 levels gets 2 empty cards, one with 5 or more gets none. The loop ends
    // because AddCard puts its card under content, which raises the count.
    while (buildingModel.showComingSoon && content->ChildCount() < CardsOnAFloor) {
        AddCard(std::nullopt);
    }
}

void DrawerPanel::AddCard(std::optional<MetaGameLevelModel> level) {
    DrawerLevelView& card = levelPool.Spawn();
    card.GetNode().SetParent(*content);
    card.Initialize(std::move(level));
}

Task<> DrawerPanel::Slide(float from, float to) {
    GetNode().SetAnchoredX(from);
    co_await Tweens::AnchorMoveX(GetNode(), to, TweenTime);
}

} // namespace Com::Pelvanto::Nyra::MetaGame
