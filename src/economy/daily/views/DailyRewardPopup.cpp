/*
 * Shows the seven tiles of the current week and lets the player collect the open day. OnOpening
 * copies the day, pack and collected flag from the arguments, then fills the tiles and places the
 * button. A click opens the claim popup on top with Collect as its onOpen callback, which records
 * the day in the manager and marks the tile. The day held here is a copy that stays at the value
 * it was opened with, while the manager's own day moves on.
 */
#include "content/language/LanguageBase.h"
#include "core/analytics/AnalyticsConstants.h"
#include "economy/daily/DailyRewardData.h"
#include "economy/daily/DailyRewardItems.h"
#include "economy/daily/DailyRewardManager.h"
#include "economy/daily/views/DayView.h"
#include "engagement/prompts/BasePromptPopup.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "progression/features/ProgressFeatureManager.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/queue/PopupQueueExtension.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace AnalyticsSystem::AnalyticsConstants;
using Revizidur::PopupSystem::PopupQueueExtension::DisableQueueCheck;

/// One week of the login streak. While "isCollected" is false, the "dailyRewardPack" of "currentDay" can be collected.
class DailyRewardPopup final : public Dashboard::Prompt::BasePromptPopup {
public:
    void Describe(Fields& fields) override {
        BasePromptPopup::Describe(fields);
        fields.Required("description", description);
        fields.Required("days", days);
        fields.Required("button", button);
        fields.Action("CollectClick", [this] { CollectClick().Forget(); });
    }

    void Inject(Container& services) override {
        BasePromptPopup::Inject(services);
        services.Fill(dailyRewardManager, dailyRewardData, progressFeatureManager);
    }

    Task<> OnOpening(PopupSystem::PopupArgs args) override {
        co_await BasePromptPopup::OnOpening(args);
        // These come before SetDays, SetButton and the event, since Today and ReportedName both
        // read currentDay.
        currentDay = args.Get<int>("currentDay");
        dailyRewardPack = args.Get<DailyRewardPack>("dailyRewardPack");
        const bool isCollected = args.Get<bool>("isCollected");
        description->SetTag(isCollected ? "dailyRewardComeBackText" : "dailyRewardCollectText");
        SetDays(isCollected);
        SetButton(isCollected);
        LogEvent(AnalyticsWaitingUserInput);
    }

    void CloseClick() override {
        LogEvent(AnalyticsClose);
        ClickAndClose();
    }

private:
    static constexpr int Week = DailyRewardData::DaysInWeek;

    // With currentDay 7 and the reward taken, (7 - 1) / 7 * 7 gives 0, so days 0 to 6 stay; with
    // it still open, 7 / 7 * 7 gives 7 and the next week appears.
    void SetDays(bool isCollected) {
        // A week that was completed today stays on the screen.
        const int firstDay = (isCollected ? currentDay - 1 : currentDay) / Week * Week;
        for (int weekday = 0; weekday < Week; ++weekday) {
            const int day = firstDay + weekday;
            DayView& tile = *days.at(weekday);
            // The weekday picks the pack and the running day scales it, so the tile shows the
            // amounts that the claim will give.
            tile.SetDay(day, DailyRewardItems::GetItems(dailyRewardData->dailyPacks.at(weekday).dailyRewardItems, day,
                                                        progressFeatureManager->IsAnyBoosterUnlocked()));
            if (day < currentDay) {
                tile.MakeCollected();
            } else if (day == currentDay && !isCollected) {
                tile.MakeCollectable();
            } else {
                // Once today's is collected, currentDay is already the next day, so that tile
                // lands here until tomorrow.
                tile.MakeNotCollectable();
            }
        }
    }

    void SetButton(bool isCollected) {
        button->SetParent(Today().GetNode());
        button->SetActive(!isCollected);
    }

    /// When the claim popup is refused nothing is collected, and the button stays.
    Task<> CollectClick() {
        DisableQueueCheck(*popupController, true, false);
        co_await popupController->OpenTopAsync(PopupSystem::PopupConstants::DailyRewardClaimPopup,
                                               {{"dailyRewardPack", dailyRewardPack},
                                                {"currentDay", currentDay},
                                                {"onOpen", Guard([this] { Collect(); })}});
        DisableQueueCheck(*popupController, false, false);
    }

    void Collect() {
        LogEvent(AnalyticsClaim);
        dailyRewardManager->Collected();
        button->SetActive(false);
        // The manager has just raised its own day, but this popup's copy has not changed, so Today
        // still finds the tile that was collected.
        Today().MakeCollected();
    }

    DayView& Today() const { return *days.at(currentDay % Week); }
    std::string ReportedName() const override { return fmt::format("{}_{}", PopupKey(), currentDay); }

    Ref<Revizidur::LanguageSystem::LanguageBase> description;
    std::vector<Ref<DayView>> days;
    /// It keeps its anchored position, in today's tile.
    Ref<Node> button;
    Service<DailyRewardManager> dailyRewardManager;
    Service<DailyRewardData> dailyRewardData;
    Service<Manager::Progress::ProgressFeatureManager> progressFeatureManager;

    int currentDay = 0;
    DailyRewardPack dailyRewardPack;
};

NYRA_COMPONENT(DailyRewardPopup)

} // namespace Com::Pelvanto::Nyra::Economy
