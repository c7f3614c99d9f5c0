#pragma once

#include "economy/currency/RewardItem.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <map>
#include <vector>

namespace Platform {
class Image;
class Mask;
} // namespace Platform

namespace Revizidur::AssetSystem {
class IAssetLoader;
}

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Nyra::Gameplay {

/// One cell of the reel.
struct SlotItem {
    Ref<Image> image;
    Ref<Node> rt;
    Economy::RewardItem rewardItem;

    void Describe(Fields& fields);
};

/// A reel that spins over a level's rewards, boxes and cards excepted, and always comes to rest on its first cell.
class SlotView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(const std::vector<Economy::RewardItem>& rewards);
    bool HasCandidates() const { return !possibleItems.empty(); }
    /// Needs a candidate. With only one it does not spin.
    Task<> Tween(CancellationToken token);
    /// The cell that the reel has landed on. Its image is no longer clipped, and so is free to fly.
    const SlotItem& GetReward() const { return items.at(0); }

private:
    Task<> LoadSprites();
    Task<> Spin(CancellationToken token);
    /// Moves every cell down; one that has left the window comes in at the top with a new candidate.
    void Turn(float distance);
    void Shift(float distance);
    void Deal(SlotItem& item);
    void ShowSprite(const SlotItem& item) const;
    void Arrange(bool spinning);
    float FinalItemHeight() const;

    /// From one cell to the next.
    float size = 180;
    std::vector<SlotItem> items;
    Ref<Mask> window;
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;

    std::vector<Economy::RewardItem> possibleItems;
    std::map<Economy::CurrencyType, SpritePtr> sprites;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
