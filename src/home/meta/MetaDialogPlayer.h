#pragma once

#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"
#include "progression/models/LevelSystemTypes.h"
#include "progression/models/MetaGameModels.h"

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::CameraSystem {
class BlurEffect;
}

namespace Com::Pelvanto::Nyra::Dashboard::UI {
class BaseUIController;
}

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::MetaGame {

/// Plays the mansion's dialogs over the blurred room, with the home screen's controls put away.
class MetaDialogPlayer final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Ends when the dialog is over, however it was closed; at once when there is no such dialog.
    Task<> Play(LevelSystem::MetaGameLevelModel level, LevelSystem::DialogType dialogType, int objectId = -1);

private:
    void EnableBlur(bool blurred) const;

    Ref<CameraSystem::BlurEffect> blurEffect;
    std::vector<Ref<Dashboard::UI::BaseUIController>> controls;
    Service<LevelSystem::ILevelSystemController> levelSystemController;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
