#pragma once

#include "economy/debts/Debt.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

#include <functional>

namespace Platform {
class Label;
}

namespace Revizidur::AdSystem {
class IAdController;
}

namespace Com::Pelvanto::Nyra::Economy {
class CurrencyHelper;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class RewardView;
class SlotView;
struct LevelCompleteStatus;

/// Offers one of a level's rewards, picked by a reel, once more for a video. It is owed as soon as the video has paid.
class OfferPanel final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Hides the panel. `onAdShowed` runs when a video has paid and closed.
    void Initialize(const LevelCompleteStatus& status, std::function<void()> onAdShowed);
    /// Shows the panel and spins the reel; not when it is shown already, or has nothing to offer.
    Task<> Tween(CancellationToken token);
    /// Withdraws the offer, and pays a bonus that is still owed.
    void Dispose();

private:
    void AdClick();
    void OnRewarded(const std::string& placementName);
    void OnRewardedCompleted();

    Ref<SlotView> slotView;
    Ref<Node> adButton;
    Ref<Node> offerTaken;
    Ref<Label> rewardText;
    Ref<RewardView> rewardView;
    Service<Revizidur::AdSystem::IAdController> adController;
    Service<Economy::CurrencyHelper> currencyHelper;

    std::string levelCode;
    std::function<void()> onAdShowed;
    bool isRewarded = false;
    Economy::Debt bonus;
    Lifetime whileOffered;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
