#pragma once

#include "core/util/MemoryPool.h"
#include "economy/boxes/BoxProbabilityItemView.h"

namespace Platform {
class ScrollView;
}

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Nyra::Economy {

struct BoxData;

/// The table of what a box may hold, laid over the screen that it belongs to.
class BoxProbabilityView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Beside a picture of that box.
    void Show(ItemType boxType);
    /// The premium box's table, alone in the middle.
    void Show();
    void Hide() const { SetActive(false); }

private:
    void ShowTable(ItemType boxType, float x);
    void CloseClick();

    Ref<Node> itemProbabilitiesPanel;
    Ref<ScrollView> scrollRect;
    Ref<Node> content;
    Ref<Node> basicBox;
    Ref<Node> premiumBox;
    /// How far the table moves away from the picture.
    float sideStep = 0;
    Revizidur::Pool::MonoMemoryPool<BoxProbabilityItemView> rowPool;
    Service<BoxData> boxData;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
};

} // namespace Com::Pelvanto::Nyra::Economy
