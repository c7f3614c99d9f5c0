/*
 * Ties saving to the application's life cycle: one component listens to the frame loop's focus,
 * pause and quit signals and passes each through SaveIf to the level system.
 */
#include "platform/async/FrameLoop.h"
#include "platform/scene/Fields.h"
#include "progression/ILevelSystemController.h"

namespace Com::Pelvanto::Nyra::Manager {

/// Saves the progress when the application loses focus, pauses or quits.
class GameEvents final : public Component {
public:
    void Inject(Container& services) override { services.Fill(levelSystemController); }

private:
    void OnCreate() override {
        const FrameLoop& loop = FrameLoop::Get();
        // Inverted, since losing focus arrives as false while a pause arrives as true. Leaving can
        // raise several of these signals, and each one saves.
        loop.Focused().Changed().Subscribe(*this, [this](bool focused) { SaveIf(!focused); });
        loop.Paused().Changed().Subscribe(*this, [this](bool paused) { SaveIf(paused); });
        loop.Quitting().Subscribe(*this, [this] { SaveIf(true); });
    }

    void SaveIf(bool leaving) const {
        if (leaving) {
            levelSystemController->SaveAll();
        }
    }

    Service<LevelSystem::ILevelSystemController> levelSystemController;
};

NYRA_COMPONENT(GameEvents)

} // namespace Com::Pelvanto::Nyra::Manager
