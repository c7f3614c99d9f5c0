/*
 * Loads the background, then creates the click layout and starts it whenever the host's state
 * turns to playing. The layout's completion callback completes the game.
 */
#include "minigames/MiniGameData.h"
#include "minigames/click/BaseClickController.h"
#include "minigames/scene/MiniGameBackground.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Click {

using namespace Nyra::MiniGame;

/// Puts the configured layout under its own node and reports when it is finished. The game has no pause of its own.
class ClickGameManager final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("backgroundImage", backgroundImage); }

private:
    void OnCreate() override { SetConfig().Forget(); }

    Task<> SetConfig() {
        MiniGameData& data = MiniGameData::Get();
        if (!data.HasConfig()) {
            // This record has no layout, so a scene opened by itself shows its background and goes
            // no further.
            data.SetConfig(ClickConfig{.background = MiniGameBackground::WoodenTable});
            data.Play();
        }
        const ClickConfig config = data.GetConfig<ClickConfig>().value();
        co_await backgroundImage->Show(config.backgroundAtlas, config.background);
        if (!config.prefab) {
            co_return;
        }
        clickController = Instantiate(*config.prefab, GetNode()).Require<BaseClickController>();
        // The callback must be in place before play can start, as the layout calls it on
        // completion without testing it.
        clickController->Initialize([](BaseClickController&) { MiniGameData::Get().Complete(); });
        data.State().Subscribe(*this, [this](MiniGameState state) {
            // Other states are ignored, so a pause does not stop the layout from counting taps.
            if (state == MiniGameState::Playing) {
                clickController->Play();
            }
        });
    }

    Ref<MiniGameBackground> backgroundImage;
    Ref<BaseClickController> clickController;
};

NYRA_COMPONENT(ClickGameManager)

} // namespace Com::Pelvanto::Click
