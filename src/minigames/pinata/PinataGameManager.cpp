/*
 * Prepares the piñata scene and passes the mini-game's state on to the click controller. A
 * coroutine begun at creation makes sure that there is a config, waits for the background and then
 * connects the controller, whose completion ends the game.
 */
#include "minigames/MiniGameData.h"
#include "minigames/pinata/PinataClickController.h"
#include "minigames/scene/MiniGameBackground.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Pinata {

using namespace Nyra::MiniGame;

/// Ties the piñata to the host.
class PinataGameManager final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("clickController", clickController);
        fields.Required("backgroundImage", backgroundImage);
    }

private:
    void OnCreate() override { SetConfig().Forget(); }

    Task<> SetConfig() {
        MiniGameData& data = MiniGameData::Get();
        // A scene that starts without a config takes a default one and begins play itself.
        if (!data.HasConfig()) {
            data.SetConfig(PinataConfig{});
            data.Play();
        }
        co_await backgroundImage->Show({}, data.GetConfig<PinataConfig>().value().background,
                                       MiniGameBackground::WoodenTable);
        clickController->Initialize([] { MiniGameData::Get().Complete(); });
        data.State().Subscribe(*this, [this](MiniGameState state) {
            // Every state other than Playing stops taps from counting.
            state == MiniGameState::Playing ? clickController->Play() : clickController->Pause();
        });
    }

    Ref<PinataClickController> clickController;
    Ref<MiniGameBackground> backgroundImage;
};

NYRA_COMPONENT(PinataGameManager)

} // namespace Com::Pelvanto::Pinata
