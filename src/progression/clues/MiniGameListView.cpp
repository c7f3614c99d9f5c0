/*
 * Fills a page of clue entries from the models and animates the page, with two backdrop nodes,
 * between a closed and an open pose. Initialize binds the entries and records whether the story is
 * complete; Open reads both once its tweens are done. If an entry is newly unlocked, the reveals
 * run one after another with clicks blocked and the top bar hidden, and a completed story then
 * goes on to its popup, the survey and the closing of the holder.
 */
#include "progression/clues/MiniGameListView.h"

#include "core/flow/GameManager.h"
#include "core/util/PelvantoLogger.h"
#include "core/util/Raise.h"
#include "engagement/survey/SurveyPromptManager.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "progression/clues/MiniGameView.h"
#include "ui/popups/IClosablePopup.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::StoryScreens {
namespace {

constexpr float AnimationTime = 0.2F;
// Shorter than AnimationTime, so that each staggered move starts while the one before it is still
// running.
constexpr float Stagger = 0.1F;
constexpr float TopBarReturnTime = 0.4F;

constexpr Vec2 Back1Closed{49, -450};
constexpr Vec2 Back1Open{302, -271};
constexpr Vec2 Back2Closed{0, -908};
constexpr Vec2 Back2Open{398, -803};
constexpr float Back2ClosedScale = 0.8F;

} // namespace

NYRA_COMPONENT(MiniGameListView)

void MiniGameListView::Describe(Fields& fields) {
    fields.Optional("openScale", openScale);
    fields.Optional("closeScale", closeScale);
    fields.Optional("openXPos", openXPos);
    fields.Required("back1", back1);
    fields.Required("back2", back2);
    fields.Required("miniGames", miniGames);
}

void MiniGameListView::Inject(Container& services) {
    services.Fill(gameManager, topCanvas, popupController, surveyPromptManager);
}

void MiniGameListView::Initialize(const LevelSystem::StoryModel& storyModel,
                                  const Ref<ISecretObjectFoundHolder>& holder,
                                  const MiniGameModelList& miniGameModelList) {
    popup = holder;
    isStoryCompleted = storyModel.isCompleted;
    // A copy, since an entry may have the holder refill the list.
    const auto models = auto(*miniGameModelList);
    if (models.size() > miniGames.size()) {
        PelvantoLogger::LogError(
            fmt::format("The clue list has room for {} of {} mini-games", miniGames.size(), models.size()));
    }
    activeMiniGames.clear();
    // With five entries and three models, entries 0 to 2 are shown and bound, while 3 and 4 are
    // hidden and stay out of activeMiniGames.
    for (size_t index = 0; index < miniGames.size(); ++index) {
        miniGames[index]->SetActive(index < models.size());
        if (index < models.size()) {
            miniGames[index]->Initialize(models[index], popup);
            activeMiniGames.push_back(miniGames[index]);
        }
    }
}

void MiniGameListView::Dispose() {
    reveals.Reset();
    // Covers all the template's entries, since a shorter list may have dropped one from
    // activeMiniGames after it was bound.
    for (const auto& entry : miniGames) {
        entry->Dispose();
    }
}

void MiniGameListView::ResetView() {
    GetNode().SetAnchoredPosition({ClosedX(), 0});
    GetNode().SetLocalScale(closeScale);
    back1->SetAnchoredPosition(Back1Closed);
    back2->SetAnchoredPosition(Back2Closed);
    back2->SetLocalScale(Back2ClosedScale);
}

Task<> MiniGameListView::Open() {
    Tweens::AnchorMoveX(GetNode(), openXPos, AnimationTime);
    Tweens::Scale(GetNode(), openScale, AnimationTime);
    co_await Delay(Stagger);
    Tweens::AnchorMove(*back1, Back1Open, AnimationTime);
    Tweens::AnchorMove(*back2, Back2Open, AnimationTime).SetDelay(Stagger);
    // The last tween to end, so awaiting it covers the rest: back2 starts 0.2 s after the page
    // does and takes 0.2 s, which makes 0.4 s in all.
    co_await Tweens::Scale(*back2, 1, AnimationTime).SetDelay(Stagger);
    // Show clears the flag, so opening the page again plays nothing. A completed story is
    // celebrated only along this path, together with at least one new clue.
    if (std::ranges::any_of(activeMiniGames, [](const auto& entry) { return entry->IsJustUnlocked(); })) {
        co_await RevealNewClues(reveals);
    }
}

Task<> MiniGameListView::Close() {
    Tweens::AnchorMove(*back2, Back2Closed, AnimationTime);
    co_await Delay(Stagger);
    Tweens::AnchorMove(*back1, Back1Closed, AnimationTime);
    Tweens::Scale(*back2, Back2ClosedScale, AnimationTime);
    Tweens::AnchorMoveX(GetNode(), ClosedX(), AnimationTime);
    co_await Tweens::Scale(GetNode(), closeScale, AnimationTime);
}

float MiniGameListView::ClosedX() const {
    // Half of the page's width at its closed scale, to the left: a width of 1000 at scale 0.6
    // gives -300.
    return -closeScale * GetNode().Size().x / 2;
}

Task<> MiniGameListView::RevealNewClues(Lifetime& owner) {
    const Finally blocked = Util::Raise(gameManager->BlockAllClick());
    Finally topBarHidden([&bar = *topCanvas, layout = topCanvas->PushLayout(TopBar::TopCanvasViewLayout::None, true)] {
        bar.PopLayout(layout);
    });
    // A copy, because Initialize clears and refills the member, which would break the loop if it
    // happened while a reveal is awaited.
    for (const auto& entry : std::vector(activeMiniGames)) {
        co_await entry->Show();
    }
    if (isStoryCompleted) {
        co_await OpenNextStory(owner);
    }
    // Brings the bar back before the delay, so that clicks stay blocked until it has had time to
    // return.
    topBarHidden.Run();
    co_await Delay(TopBarReturnTime);
}

Task<> MiniGameListView::OpenNextStory(Lifetime& /*owner*/) {
    const CompletionSource<> celebration;
    // Wait for the callback only if the popup did open; otherwise nothing would complete the
    // source and the page would hang with clicks blocked.
    if (co_await popupController->OpenTopAsync(PopupSystem::PopupConstants::StoryCompletedPopup,
                                               {{"onCompleted", [celebration] { celebration.SetResult(); }}}, true)) {
        co_await celebration.GetTask();
    }
    const CompletionSource<> survey;
    if (co_await surveyPromptManager->ShowSurveyPopup([survey] { survey.SetResult(); })) {
        // The survey needs taps to be answered, so the block is lifted for just that wait and set
        // again for the closing below.
        gameManager->BlockAllClick().Set(false);
        co_await survey.GetTask();
        gameManager->BlockAllClick().Set(true);
    }
    gameManager->SetLastPlayed(-1, -1);
    if (const auto closable = popup.As<PopupSystem::IClosablePopup>()) {
        closable->ClosePopup();
        // Taps stay blocked for the whole close, or its end would lift the block of whatever they had started.
        co_await WaitUntil([holder = popup.As<Revizidur::PopupSystem::IPopup>()] {
            return holder->State() == Revizidur::PopupSystem::PopupState::Closed;
        });
    }
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
