#include "minigames/MiniGameData.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::MiniGame {

/// What the pause button of every mini-game's scene calls.
class MiniGamePause final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Action("PauseClick", [] { MiniGameData::Get().Pause(); });
    }
};

NYRA_COMPONENT(MiniGamePause)

} // namespace Com::Pelvanto::Nyra::MiniGame
