#pragma once

#include "core/util/MemoryPool.h"
#include "liveops/challenge/DailyChallengeView.h"
#include "liveops/challenge/IDailyChallengeManager.h"
#include "ui/popups/BasePopupExtended.h"

namespace Platform {
class LinearLayout;
}

namespace Com::Pelvanto::Nyra::Popup::DailyChallenge {

/// Lists the published challenges side by side, and follows the list while it is open.
class DailyChallengePopup final : public PopupSystem::BasePopupExtended {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Task<> OnOpening(PopupSystem::PopupArgs args) override;
    Task<> OnClosing() override;

    /// In the order shown.
    const std::vector<Ref<DailyChallengeView>>& ChallengeViews() const { return challengeViews; }

    /// Scrolls the list so that this row stands in the middle of the screen.
    void Reveal(const DailyChallengeView& view);

private:
    void OnLoadStatus(LiveSystem::ChallengeLoadStatus status);
    void SetRowCount(size_t count);
    void ShowChallenges();

    Ref<Node> content;
    Ref<LinearLayout> group;
    /// Stands in for the rows while there are none, with one of the next two on it.
    Ref<Node> notice;
    Ref<Node> noChallenge;
    Ref<Node> loading;
    Revizidur::Pool::MonoMemoryPool<DailyChallengeView> challengePool;
    Service<LiveSystem::IDailyChallengeManager> dailyChallengeManager;

    std::vector<Ref<DailyChallengeView>> challengeViews;
};

} // namespace Com::Pelvanto::Nyra::Popup::DailyChallenge
