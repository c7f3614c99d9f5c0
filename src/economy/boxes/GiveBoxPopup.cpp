/*
 * Rolls the contents of one box and hands them to the reward view while the background dims.
 * Animate reads the box type from the popup's arguments, and Roll asks BoxHelper for items,
 * passing along the boosters that are still locked. A premium box is shown as the green one and
 * any other type as the red one.
 */
#include "core/analytics/AnalyticsConstants.h"
#include "economy/boxes/BaseBoxOpeningPopup.h"
#include "economy/boxes/BoxRewardView.h"
#include "economy/currency/CurrencyExtensions.h"
#include "economy/loot/BoxHelper.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "progression/features/ProgressFeatureManager.h"

namespace Com::Pelvanto::Nyra::Economy {

/// Rolls and opens one box of its "boxType".
class GiveBoxPopup final : public BaseBoxOpeningPopup {
public:
    void Describe(Fields& fields) override {
        BaseBoxOpeningPopup::Describe(fields);
        fields.Required("background", background);
    }

    void Inject(Container& services) override {
        BaseBoxOpeningPopup::Inject(services);
        services.Fill(boxHelper, progressFeatureManager);
    }

private:
    static constexpr float TweenTime = 0.4F;
    static constexpr Color Dimmed{0.6F, 0.6F, 0.6F, 1};
    static constexpr Vec2 FinalPosition{0, -385};
    static constexpr int MostRolls = 20;

    Task<> Animate(const PopupSystem::PopupArgs& args) override {
        const auto boxType = args.Get<ItemType>("boxType");
        // Set back to white first, since an earlier opening leaves its tint behind.
        background->SetColor({1, 1, 1, 1});
        Tweens::Tint(*background, Dimmed, TweenTime);
        // Roll's temporary list may end with this statement, because the view takes its own copy
        // before it returns the task.
        return boxRewardView->InitializeAndAnimate(Roll(boxType), boxType == ItemType::PremiumBox,
                                                   AnalyticsSystem::AnalyticsConstants::AnalyticsBox, EnumName(boxType),
                                                   FinalPosition);
    }

    /// A roll of nothing but cards that the album has no room for is made again.
    std::vector<RewardItem> Roll(ItemType boxType) const {
        std::vector<RewardItem> items;
        // Stops at the first roll that holds something; after 20 empty ones the empty list is
        // returned and the box opens with nothing in it.
        for (int roll = 0; items.empty() && roll < MostRolls; ++roll) {
            items = boxHelper->GetItems(boxType, LockedBoosters());
        }
        return items;
    }

    // Worked out anew for each roll, so the list follows the player's present progress.
    std::vector<CurrencyType> LockedBoosters() const {
        std::vector<CurrencyType> locked;
        for (const BoosterType booster : EnumValues<BoosterType>()) {
            if (!progressFeatureManager->IsBoosterUnlocked(booster)) {
                locked.push_back(ToCurrency(booster));
            }
        }
        return locked;
    }

    Ref<Image> background;
    Service<BoxHelper> boxHelper;
    Service<Manager::Progress::ProgressFeatureManager> progressFeatureManager;
};

NYRA_COMPONENT(GiveBoxPopup)

} // namespace Com::Pelvanto::Nyra::Economy
