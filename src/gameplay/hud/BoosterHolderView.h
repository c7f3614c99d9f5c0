#pragma once

#include "core/util/Prelude.h"
#include "economy/currency/CurrencyType.h"
#include "platform/scene/Component.h"

#include <map>

namespace Com::Pelvanto::Nyra::Gameplay {

class BaseGameManager;

/// The row of the boosters that are armed for the level.
class BoosterHolderView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows an empty socket for each armed booster.
    void Initialize(const BaseGameManager& manager);
    Vec3 GetPosition(Economy::BoosterType type) const { return icons.at(type).socket->Position(); }
    /// Fills that booster's socket.
    void ShowImage(Economy::BoosterType type) const { icons.at(type).image->SetActive(true); }

private:
    struct Icon {
        Ref<Node> socket;
        Ref<Node> image;

        void Describe(Fields& fields);
    };

    std::map<Economy::BoosterType, Icon> icons;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
