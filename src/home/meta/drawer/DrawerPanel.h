#pragma once

#include "core/util/MemoryPool.h"
#include "home/meta/drawer/DrawerLevelView.h"

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::UI {
class RadioButtonGroup;
}

namespace Com::Pelvanto::Nyra::MetaGame {

class DrawerFloorButton;

/// The sliding part of the drawer: the floors of the selected building, and the rooms of one of them.
class DrawerPanel final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize();
    /// Reads the building again, and turns to the floor of the selected room.
    void Refresh();
    Task<> Show();
    Task<> Hide();

private:
    void SetFloor(int index);
    void AddCard(std::optional<LevelSystem::MetaGameLevelModel> level);
    Task<> Slide(float from, float to);

    Ref<UI::RadioButtonGroup> floorGroup;
    std::vector<Ref<DrawerFloorButton>> floorButtons;
    Ref<Node> content;
    Revizidur::Pool::ActiveMonoMemoryPool<DrawerLevelView> levelPool;
    LevelSystem::MetaGameBuildingModel buildingModel;
    Service<Manager::GameManager> gameManager;
    Service<LevelSystem::ILevelSystemController> levelSystemController;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
