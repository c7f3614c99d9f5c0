#pragma once

#include "core/util/Prelude.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Map {

/// A building that can be entered from the map. Its arrow steps aside for dialogs.
class MapBuildingView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    int Id() const { return id; }
    void ShowArrow(bool show) const { arrow->SetActive(show); }

private:
    void OnEnable() override;
    void OnDisable() override { whileEnabled.Reset(); }

    int id = 0;
    Ref<Node> arrow;
    Lifetime whileEnabled;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
};

} // namespace Com::Pelvanto::Nyra::Map
