#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class BaseGameManager;

/// Counts the level's time down as a pace to keep. When it runs out it goes away, and nothing else happens.
class TimerView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(const BaseGameManager& manager);

private:
    void Refresh();

    Ref<Label> timeText;
    Ref<const BaseGameManager> baseGameManager;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
