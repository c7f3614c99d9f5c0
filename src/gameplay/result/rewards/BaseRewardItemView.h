#pragma once

#include "economy/currency/RewardItem.h"
#include "economy/debts/Debt.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

#include <optional>

namespace Platform {
class CanvasGroup;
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
}

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::Gameplay {

struct LevelCompleteStatus;

/// One reward of a finished level. It fades in, counts up, and counts on for each time that the reward was given again.
class BaseRewardItemView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Takes its place in the row, unseen until Tween or FinalView.
    virtual void Initialize(Economy::RewardItem reward, const LevelCompleteStatus& status);
    /// Leaves the row and forgets its reward.
    void Hide();
    bool IsActive() const { return rewardItem.has_value(); }
    Economy::CurrencyType Currency() const { return rewardItem.value().currency; }

    /// After a cancellation, call FinalView.
    Task<> Tween(CancellationToken token);
    void FinalView();
    /// Flies `image` here, settles the debt and counts on by `amount`, with all taps blocked.
    Task<> BonusReward(float amount, Economy::Debt debt, Ref<Image> image);

protected:
    /// How many more times than once the reward was given.
    virtual int Repeats(const LevelCompleteStatus& status) const;
    /// From the atlas Common. The reveal does not wait for it.
    Task<> LoadIcon(std::string name);

private:
    Task<> DoubleTween(int times, CancellationToken token);
    Task<> FlyHere(Ref<Image> image);
    Task<> PulseAmount(float from, float to, CancellationToken token);
    Task<> TweenAmount(float from, float to, CancellationToken token);
    void PlayDoubleAnimation();
    void StopDoubleAnimation();
    void ShowBadge(int times, float scale, float alpha);
    void SetAmount(float amount);

    Ref<Label> rewardText;
    Ref<Label> badgeText;
    Ref<CanvasGroup> x2Text;
    float x2TextScale = 1;
    Color rewardTextColor{1, 1, 1, 1};
    Color doubleRewardTextColor{1, 1, 1, 1};
    Ref<CanvasGroup> panel;
    Ref<Image> icon;

    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
    Service<Manager::GameManager> gameManager;

    std::optional<Economy::RewardItem> rewardItem;
    int timesGiven = 1;
    float finalReward = 0;
    Platform::Tween pulse;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
