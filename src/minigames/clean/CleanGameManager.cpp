/*
 * Shows the background, creates the configured picture under the brush's node and links it to the
 * brush and the host. The host's state switches the brush on and off, and the picture's game-over
 * event completes the game.
 */
#include "minigames/MiniGameData.h"
#include "minigames/clean/BrushController.h"
#include "minigames/scene/MiniGameBackground.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Instantiate.h"

namespace Com::Pelvanto::Clean {

using namespace Nyra::MiniGame;

/// The scene in which a clue is wiped clean. It needs the host's configuration.
class CleanGameManager final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("brushController", brushController);
        fields.Required("backgroundImage", backgroundImage);
    }

private:
    void OnCreate() override { SetConfig().Forget(); }

    Task<> SetConfig() {
        auto& data = MiniGameData::Get();
        // Throws when there is no configuration or one of another kind.
        const CleanConfig config = data.GetConfig<CleanConfig>().value();
        co_await backgroundImage->Show(config.backgroundAtlas, config.background, MiniGameBackground::WoodenTable);

        auto& controller = Instantiate(*config.prefab, brushController->GetNode()).Require<CleanGameController>();
        controller.OnGameOver().Subscribe(*this, [] { MiniGameData::Get().Complete(); });
        brushController->Initialize(controller, config.sound);
        // This must follow the brush's Initialize, because Pause already uses the picture given
        // there. Every state but Playing stops the brush, the win included.
        data.State().Subscribe(*this, [this](MiniGameState state) {
            if (state == MiniGameState::Playing) {
                brushController->Play();
            } else {
                brushController->Pause();
            }
        });
    }

    Ref<BrushController> brushController;
    Ref<MiniGameBackground> backgroundImage;
};

NYRA_COMPONENT(CleanGameManager)

} // namespace Com::Pelvanto::Clean
