#pragma once

#include "economy/currency/RewardItem.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Platform {
class Image;
class Label;
} // namespace Platform

namespace Revizidur::AssetSystem {
class IAssetLoader;
}

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Revizidur::LanguageSystem {
class ILanguageController;
class LanguageBase;
} // namespace Revizidur::LanguageSystem

namespace Com::Pelvanto::Nyra::Economy {

/// Whether the amount is seconds: always for a modifier, and for a booster above its highest count.
bool IsDuration(const RewardItem& reward);

/// `amount`, which may be on its way up to the reward's, as a time or a number to suit the reward.
std::string FormatAmount(const RewardItem& reward, float amount,
                         const Revizidur::LanguageSystem::ILanguageController& language);

/// One reward of any currency: its icon, its amount as a number or a time, and its name if the template has room.
class RewardAmountView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Keeps its place, with nothing to see until Animate or SetFinalAmount.
    void SetDefault(RewardItem newReward);
    /// Flies the icon in from a world position and counts the amount up. After a cancellation, call SetFinalAmount.
    Task<> Animate(Vec3 position, float delay, CancellationToken token);
    void SetFinalAmount();

    const RewardItem& Reward() const { return reward; }
    Node& Icon() const;

private:
    Task<> LoadIcon();
    Task<> AnimateIcon(Vec3 position, CancellationToken token);
    Task<> AnimateAmount(CancellationToken token);
    void ShowCaptions(bool show) const;
    void SetAmount(float amount);

    /// It rests at the origin of its parent.
    Ref<Image> icon;
    Ref<Label> amountText;
    /// Marks a booster that is unlimited for a time.
    Ref<Node> infinite;
    Ref<Revizidur::LanguageSystem::LanguageBase> nameLabel;
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;

    RewardItem reward;
    Lifetime showing;
};

} // namespace Com::Pelvanto::Nyra::Economy
