/*
 * Loads the background, prepares the globe's controller and lets the host's state start and stop
 * it. When the controller reports the win, the globe moves aside and the game is completed.
 */
#include "minigames/MiniGameData.h"
#include "minigames/globe/GlobeRotateController.h"
#include "minigames/scene/MiniGameBackground.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Globe {

using namespace Nyra::MiniGame;

/// Ties the globe to the host, and moves it aside at the win.
class GlobeManager final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("globeRotateController", globeRotateController);
        fields.Required("globe", globe);
        fields.Required("backgroundImage", backgroundImage);
    }

private:
    static constexpr Vec3 StepAside{-0.75F, 0.3F, -2};
    static constexpr float StepAsideTime = 1;

    void OnCreate() override { SetConfig().Forget(); }

    Task<> SetConfig() {
        MiniGameData& data = MiniGameData::Get();
        if (!data.HasConfig()) {
            // Without a host nothing else would start the game, so the scene supplies an empty
            // record and sets the state to playing itself.
            data.SetConfig(GlobeConfig{});
            data.Play();
        }
        co_await backgroundImage->Show({}, data.GetConfig<GlobeConfig>().value().background,
                                       MiniGameBackground::WoodenTable);
        // The controller gets its callback before the state can start it.
        globeRotateController->Initialize(Guard([this] { OnGameOver(); }));
        data.State().Subscribe(*this, [this](MiniGameState state) {
            // Every state but Playing pauses the globe, including the completed state that
            // OnGameOver sets.
            state == MiniGameState::Playing ? globeRotateController->Play() : globeRotateController->Pause();
        });
    }

    void OnGameOver() {
        // The step is added to the place where the globe stands, so moving it in the scene also
        // moves where it ends.
        Tweens::LocalMove(*globe, globe->LocalPosition() + StepAside, StepAsideTime).SetEase(Ease::InOutBack);
        MiniGameData::Get().Complete();
    }

    Ref<GlobeRotateController> globeRotateController;
    Ref<Node> globe;
    Ref<MiniGameBackground> backgroundImage;
};

NYRA_COMPONENT(GlobeManager)

} // namespace Com::Pelvanto::Globe
