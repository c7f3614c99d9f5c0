#pragma once

#include "gameplay/hud/list/BaseInfoView.h"

namespace Com::Pelvanto::Nyra::Gameplay {

class ObjectNameView;

/// The names of the listed objects, side by side.
class NameHolder final : public BaseInfoView {
public:
    void Describe(Fields& fields) override;
    void Initialize(BaseGameManager& manager) override;
    void OnScreenChange(const OnScreenFlags& items) override;
    Vec3 GetInfoPosition(int index, const Camera& camera) const override;

private:
    void OnLateUpdate() override;
    void OnActiveObjectChange(const std::string& oldId, const std::string& newId);

    std::vector<Ref<ObjectNameView>> objectNameViews;
    /// Left and right.
    Vec2 horizontalPadding{0};
    float spacing = 0;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
