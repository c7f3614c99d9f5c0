#include "market/MarketManager.h"
#include "market/offers/views/BaseOfferPopup.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RawImage.h"

namespace Com::Pelvanto::Nyra::Market {

/// Packs on a rope, to be had one after the other. The strip slides so that the next one is always the first in view.
class RollingOfferPopup final : public BaseOfferPopup {
public:
    void Describe(Fields& fields) override {
        BaseOfferPopup::Describe(fields);
        fields.Required("ropeImage", ropeImage);
        fields.Required("content", content);
    }

    Task<> OnOpening(PopupSystem::PopupArgs args) override {
        co_await BaseOfferPopup::OnOpening(args);
        currentPack = IsRunning() ? marketManager->Rotation().CurrentPack() : 0;
        SetRope(std::min(offerModel->marketPackModels.size(), offerViews.size()));
        content->SetAnchoredX(GetContentPosition());
    }

private:
    static constexpr float PackWidth = 788;
    static constexpr float FirstStep = 50;
    /// The rope's picture spans two packs, and the rope ends behind the last one.
    static constexpr float RepeatsPerPack = 0.5F;
    static constexpr float RopeShortfall = 0.42F;
    static constexpr float SlideTime = 0.3F;

    Task<> OnPurchase() override {
        currentPack = IsRunning() ? marketManager->Rotation().CurrentPack() : currentPack + 1;
        co_await Tweens::AnchorMoveX(*content, GetContentPosition(), SlideTime).Unscaled();
        ShowEnd();
    }

    void SetRope(size_t packCount) const {
        Rect repeats = ropeImage->UvRect();
        repeats.width = std::max(RepeatsPerPack * static_cast<float>(packCount) - RopeShortfall, 0.0F);
        ropeImage->SetUvRect(repeats);
        ropeImage->GetNode().SetSize({repeats.width * PackWidth / RepeatsPerPack, ropeImage->GetNode().Size().y});
    }

    float GetContentPosition() const {
        return currentPack > 0 ? -PackWidth * static_cast<float>(currentPack) - FirstStep : 0;
    }

    Ref<RawImage> ropeImage;
    Ref<Node> content;
    int currentPack = 0;
};

NYRA_COMPONENT(RollingOfferPopup)

} // namespace Com::Pelvanto::Nyra::Market
