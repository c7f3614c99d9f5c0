/*
 * Shows the background of the heap game and puts an instance of the configured prefab under this
 * node. After that it only relays: the states Playing and Paused go to the controller, and the
 * controller's completion callback completes the mini-game.
 */
#include "minigames/MiniGameData.h"
#include "minigames/organize/OrganizeController.h"
#include "minigames/scene/MiniGameBackground.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Organize {

using namespace Nyra::MiniGame;

/// Puts the configured heap under its own node, and ties it to the state of the mini-game.
class OrganizeManager final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("backgroundImage", backgroundImage);
        fields.Required("gameCamera", gameCamera);
    }

private:
    void OnCreate() override { SetConfig().Forget(); }

    Task<> SetConfig() {
        MiniGameData& data = MiniGameData::Get();
        // Without a config, one that names just a background is set, and play is started here.
        if (!data.HasConfig()) {
            data.SetConfig(OrganizeConfig{.background = "MiniGameBackground_4"});
            data.Play();
        }
        const OrganizeConfig config = data.GetConfig<OrganizeConfig>().value();
        co_await backgroundImage->Show({}, config.background);
        // No prefab means a background with nothing to play. Returning here also skips the
        // subscription, whose handler needs a controller.
        if (!config.prefab) {
            co_return;
        }
        controller = Instantiate(*config.prefab, GetNode()).Require<OrganizeController>();
        controller->Initialize(*gameCamera, [] { MiniGameData::Get().Complete(); });
        // Comes last, so that a state change finds the controller created and initialized.
        data.State().Subscribe(*this, [this](MiniGameState state) { OnMiniGameStateChanged(state); });
    }

    void OnMiniGameStateChanged(MiniGameState state) {
        if (state == MiniGameState::Playing) {
            controller->Play();
        } else if (state == MiniGameState::Paused) {
            controller->Pause();
        }
    }

    Ref<MiniGameBackground> backgroundImage;
    Ref<Camera> gameCamera;
    Ref<OrganizeController> controller;
};

NYRA_COMPONENT(OrganizeManager)

} // namespace Com::Pelvanto::Organize
