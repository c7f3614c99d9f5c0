#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Finally.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}

namespace Com::Pelvanto::Nyra::CameraSystem {
class UIBlurEffect;
}

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::TopBar {
class TopCanvas;
}

namespace Com::Pelvanto::Nyra::MetaGame {

class DrawerPanel;
class MetaGameManager;

/// Opens and closes the drawer of rooms over a blurred still of the screen, and steps aside while a room loads.
class DrawerController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnStart() override;
    Task<> Open();
    Task<> Close();
    Task<> OnLevelChanged();
    /// Takes a fresh still, and stops drawing what it hides.
    Task<> Cover();
    void Uncover() const;
    void SetCanvasActive(bool active) const;

    Ref<CameraSystem::UIBlurEffect> uiBlurEffect;
    Ref<Camera> uiCamera;
    Ref<DrawerPanel> drawerPanel;
    Ref<MetaGameManager> metaGameManager;
    /// Pending while the drawer is open.
    Finally topBarHidden;
    Service<TopBar::TopCanvas> topCanvas;
    Service<Manager::GameManager> gameManager;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
