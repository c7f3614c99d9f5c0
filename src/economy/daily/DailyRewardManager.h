#pragma once

#include "economy/daily/DailyRewardData.h"
#include "platform/async/Observable.h"
#include "platform/async/Task.h"

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Economy {

/// The login streak: one reward a calendar day, and back to the first after a day missed. Whether today's is open is
/// decided once a run.
class DailyRewardManager final : public Owner {
public:
    DailyRewardManager(Revizidur::PopupSystem::IPopupController& popupController,
                       const DailyRewardData& dailyRewardData);

    /// False while today's reward can be taken.
    const Observable<bool>& IsCollected() const { return isCollected; }

    /// The weekly points that each collection earns.
    const Subject<int>& OnWeeklyScore() const { return onWeeklyScore; }

    /// Records that today's reward was taken. Giving it is for the caller.
    void Collected();

    /// Queues "DailyRewardPopup" with "currentDay", "dailyRewardPack" and "isCollected".
    Task<> OpenDailyPopup();

private:
    void Check();

    Revizidur::PopupSystem::IPopupController& popupController;
    const DailyRewardData& dailyRewardData;
    Observable<bool> isCollected{true};
    Subject<int> onWeeklyScore;
    /// Days collected in a row, and so the index of the next reward.
    int currentDay = 0;
};

} // namespace Com::Pelvanto::Nyra::Economy
