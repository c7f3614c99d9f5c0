#pragma once

#include "home/tabs/BaseUIController.h"

namespace Platform {
class Camera;
}

namespace Com::Pelvanto::Nyra::Map {

/// The tab of the map. The map's world and camera are on only while the tab is, and slide with it.
class MapUIController final : public Dashboard::UI::BaseUIController {
public:
    void Describe(Fields& fields) override;

    void Initialize() override { ShowWorld(false); }
    Task<> OnOpening(Args args) override;
    void OnClosed() override { ShowWorld(false); }
    Task<> AnimateIn(bool left, int oldIndex) override;
    Task<> AnimateOut(bool left, int newIndex) override;

private:
    void ShowWorld(bool show) const;

    Ref<Camera> mapCamera;
    Ref<Node> mapArea;
};

} // namespace Com::Pelvanto::Nyra::Map
