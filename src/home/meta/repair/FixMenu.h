#pragma once

#include "core/util/MemoryPool.h"
#include "home/meta/repair/FixItemView.h"
#include "home/meta/repair/MetaGameLevelModelExtensions.h"

namespace Revizidur::LanguageSystem {
class LanguageBase;
}

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::PopupSystem {
struct WarningProperties;
}

namespace Com::Pelvanto::Nyra::MetaGame {

class RepairRecorder;

/// The bubble beside an object of the mansion: its name, its cost, and the button that pays.
class FixMenu final : public Component {
public:
    using ObjectModel = LevelSystem::MetaGameObjectModel;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// `fixed` is given the object's id when a repair has been paid for and recorded.
    void Initialize(std::function<void(int objectId)> fixed);
    /// Showing the object that is shown already hides the menu.
    void Show(Vec2 screenPosition, ObjectModel object);
    void Hide();
    /// Points the bubble there, and keeps it on the screen.
    void SetPosition(Vec2 screenPosition);
    bool IsActive() const { return objectModel.has_value(); }
    /// The id of the object that it shows, or NoObject.
    int ObjectId() const { return objectModel ? objectModel->id : MetaGameLevelModelExtensions::NoObject; }

    /// Pays for the object, or says what is missing. The repair is owed from the moment the cost is taken.
    Task<> Fix();

private:
    void Refresh() const;
    void FillLines();
    Task<> Pay(ObjectModel object);
    Task<> Refuse(ObjectModel object);
    PopupSystem::WarningProperties WarningFor(const std::vector<Economy::CurrencyType>& missing);

    Ref<Node> itemsParent;
    Ref<Revizidur::LanguageSystem::LanguageBase> itemName;
    Ref<Node> panelTransform;
    Ref<Node> triangle;
    Revizidur::Pool::ActiveMonoMemoryPool<FixItemView> fixItemPool;
    std::vector<Ref<FixItemView>> fixItems;
    std::optional<ObjectModel> objectModel;
    std::function<void(int)> onFix;
    bool isFixing = false;
    Service<MetaGameLevelModelExtensions::SystemWrapper> systems;
    Service<RepairRecorder> recorder;
    Service<Manager::GameManager> gameManager;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
