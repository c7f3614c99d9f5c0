/*
 * Shows one pooled row for each challenge and keeps the rows in step with the manager's list.
 * Opening draws the known list at once, asks for fresh ranks and then follows the load status
 * until the popup closes. Each status other than Loading rebuilds the rows, and a notice takes
 * their place when there are none.
 */
#include "liveops/challenge/DailyChallengePopup.h"

#include "platform/inject/Container.h"
#include "platform/ui/LinearLayout.h"
#include "platform/ui/ScrollView.h"

namespace Com::Pelvanto::Nyra::Popup::DailyChallenge {

using LiveSystem::ChallengeLoadStatus;

namespace {

constexpr float RowWidth = 1770;
constexpr float TopPadding = 90;

} // namespace

NYRA_COMPONENT(DailyChallengePopup)

void DailyChallengePopup::Describe(Fields& fields) {
    BasePopupExtended::Describe(fields);
    fields.Required("content", content);
    fields.Required("group", group);
    fields.Required("notice", notice);
    fields.Required("noChallenge", noChallenge);
    fields.Required("loading", loading);
    fields.Required("challengePool", challengePool);
}

void DailyChallengePopup::Inject(Container& services) {
    BasePopupExtended::Inject(services);
    services.Fill(dailyChallengeManager);
}

Task<> DailyChallengePopup::OnOpening(PopupSystem::PopupArgs args) {
    co_await BasePopupExtended::OnOpening(std::move(args));
    // The rows of the last opening may be a day old.
    ShowChallenges();
    dailyChallengeManager->RefreshRank();
    dailyChallengeManager->LoadStatus().Subscribe(WhileOpen(),
                                                  [this](ChallengeLoadStatus status) { OnLoadStatus(status); });
}

Task<> DailyChallengePopup::OnClosing() {
    // The rows stay for the next opening, so their timers have to be stopped here.
    for (const auto& view : challengeViews) {
        view->DisposeTimer();
    }
    return BasePopupExtended::OnClosing();
}

void DailyChallengePopup::OnLoadStatus(ChallengeLoadStatus status) {
    // During a load the old rows stay in view, so the notice appears only if there were none.
    if (status != ChallengeLoadStatus::Loading) {
        ShowChallenges();
    }
    // Has to follow ShowChallenges, which changes the number of rows.
    notice->SetActive(challengeViews.empty());
    noChallenge->SetActive(status == ChallengeLoadStatus::NoChallenge);
    loading->SetActive(status == ChallengeLoadStatus::Loading);
}

void DailyChallengePopup::Reveal(const DailyChallengeView& view) {
    const auto row = std::ranges::find(challengeViews, &view, &Ref<DailyChallengeView>::Get);
    if (row == challengeViews.end()) {
        return;
    }
    // Stops a scroll still in motion, which would carry the content away from the position set
    // below.
    content->Parent()->Require<ScrollView>().StopMovement();
    const auto index = static_cast<float>(row - challengeViews.begin());
    // With a spacing of 30 the third row has index 2 and the content moves to -3600. The side
    // padding centres the first row at 0, so no further offset is needed.
    content->SetAnchoredX(-index * (RowWidth + group->Spacing()));
}

void DailyChallengePopup::SetRowCount(size_t count) {
    // Rows leave from the back, so those that remain keep their index and are filled again.
    while (challengeViews.size() > count) {
        challengePool.Despawn(*challengeViews.back());
        challengeViews.pop_back();
    }
    while (challengeViews.size() < count) {
        DailyChallengeView& view = challengePool.Spawn();
        view.GetNode().SetParent(*content);
        challengeViews.emplace_back(&view);
    }
}

void DailyChallengePopup::ShowChallenges() {
    const auto& challenges = dailyChallengeManager->DailyChallenges();
    SetRowCount(challenges.size());
    for (size_t i = 0; i < challenges.size(); ++i) {
        challengeViews[i]->Initialize(challenges[i]);
    }
    // Half of the width left beside one row, cut to a whole number: a width of 2401 gives 315.
    // Having it on both sides lets the first and the last row reach the middle.
    const float side = std::trunc((GetNode().Size().x - RowWidth) / 2);
    group->SetPadding({.left = side, .top = TopPadding, .right = side});
    // Each rebuild returns the list to its first row.
    content->SetAnchoredX(0);
}

} // namespace Com::Pelvanto::Nyra::Popup::DailyChallenge
