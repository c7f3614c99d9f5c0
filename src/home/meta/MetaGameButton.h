#pragma once

#include "home/buttons/BaseNotificationButton.h"

namespace Com::Pelvanto::Nyra::MetaGame {

class MetaGameManager;

/// Lights the mansion button's badge while the player can pay for the next repair.
class MetaGameButton final : public Dashboard::UI::BaseNotificationButton {
public:
    void Describe(Fields& fields) override;

private:
    void Initialize() override;

    Ref<MetaGameManager> metaGameManager;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
