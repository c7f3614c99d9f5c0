/*
 * Shows one clue and carries its analysis from countdown to collection. Initialize binds a model
 * and SetButtons turns its status into panels, buttons and a running timer. When time runs out, or
 * a paid speed-up has played, TimerCompleted rereads the stored model and has the holder refresh.
 * The view works on its own copy of the model, so changes made through the level system show only
 * after such a reread or a new Initialize. Three lifetimes are kept apart: binding for the current
 * clue, timer for the countdown, and the speed-up task, which outlasts a refresh of the same clue.
 */
#include "progression/clues/MiniGameView.h"

#include "content/images/AssetLoaderExtensions.h"
#include "content/language/LanguageBase.h"
#include "content/language/NumberExtension.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/util/DateTimeHelper.h"
#include "core/util/ProjectConstants.h"
#include "core/util/TimeFormatter.h"
#include "economy/balances/GoldSystem.h"
#include "economy/debts/DebtLedger.h"
#include "minigames/host/MiniGameManager.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "progression/ILevelSystemController.h"
#include "progression/clues/Analysis.h"
#include "progression/clues/SecretObjectFoundView.h"
#include "progression/episode/Shortage.h"
#include "ui/animation/BaseTweener.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::StoryScreens {

using namespace AnalyticsSystem::AnalyticsConstants;
using namespace LevelSystem;
using namespace PopupSystem;
using namespace Revizidur::TimeSystem;

namespace {

constexpr float WipeTime = 0.3F;
// Has to be at least the width of the locked panel, or a covered strip would remain at the end of
// the wipe and vanish in one step.
constexpr float WipeDistance = 800;
constexpr float RunDownTime = 0.3F;
constexpr float RunDownPause = 0.1F;
constexpr float ThousandLimit = 1000;

} // namespace

NYRA_COMPONENT(MiniGameView)

void MiniGameView::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("imageName", imageName);
    fields.Required("checkButton", checkButton);
    fields.Required("timeButton", timeButton);
    fields.Required("timeText", timeText);
    fields.Required("lockedPanel", lockedPanel);
    fields.Required("unlockedPanel", unlockedPanel);
    fields.Required("goldTarget", goldTarget);
    fields.Required("speedUpCost", speedUpCost);
    fields.Required("goldAnimator", goldAnimator);
    fields.Required("collectButton", collectButton);
    fields.Action("SpeedUpClick", [this] { SpeedUpClick(); });
    fields.Action("CollectClick", [this] { CollectClick(); });
}

void MiniGameView::Inject(Container& services) {
    services.Fill(assetLoader, assetDownloader, miniGameManager, levelSystemController, languageController, goldSystem,
                  debtLedger, topCanvas, popupController);
}

void MiniGameView::Initialize(MiniGameModel model, Ref<ISecretObjectFoundHolder> holder) {
    // Compared before the model is replaced. A refresh with the same mini-game keeps the picture
    // and lets a running speed-up play on.
    if (model.miniGameId != miniGameModel.miniGameId) {
        // A speed-up that is still in flight is granted as it stops, to the analysis that it was paid for.
        speedUpAnimation.Stop();
        icon->SetEnabled(false);
    }
    // Ends the icon load and the wipe of the previous binding, so that a late result can't land on
    // the new clue.
    binding.Reset();
    miniGameModel = std::move(model);
    popup = std::move(holder);
    if (miniGameModel.miniGameStatus != MiniGameStatus::Locked) {
        iconLoad = LoadIcon(binding);
        iconLoad.Forget();
        imageName->SetTag(Util::Constants::ProjectConstants::SecretObjectName(
            miniGameModel.storyId, miniGameModel.episodeId, miniGameModel.secretObject));
    }
    // Remembered here because the model's own flag is cleared and saved next; from then on only
    // this member knows that a reveal is due.
    justUnlocked = miniGameModel.IsJustUnlocked();
    if (justUnlocked) {
        miniGameModel.gameProgress.At(MiniGameProps::JustUnlocked) = "False";
        Save();
    }
    // Must come before SetButtons, which takes both the price and the end of the countdown from
    // the model.
    if (Analysis::HasSpeedUpTutorial(miniGameModel)) {
        Analysis::Restart(miniGameModel);
        Save();
    }
    SetButtons();
}

Task<> MiniGameView::Show() {
    // Cleared before the first wait, so that a second call returns at once and the SetButtons
    // below sees the clue as uncovered.
    if (!std::exchange(justUnlocked, false)) {
        co_return;
    }
    // The celebration flies the icon's sprite, so it can't start until that has loaded.
    co_await WaitUntil([this] { return iconLoad.IsDone(); });
    co_await popup->GetSecretObjectFoundView().Show(imageName->GetNode().Require<Label>().Text(), icon->GetSprite(),
                                                    icon->GetNode().Position());
    // Growing the mask's left padding clips the cover away from left to right and bares the
    // unlocked panel, which is already active beneath it.
    co_await Tweens::Number(binding, 0, WipeDistance, WipeTime,
                            [this](float left) { lockedPanel->SetPadding({.left = left}); });
    // Takes the cover off, resets its padding for the next use, and shows the button or starts the
    // countdown that was held back until now.
    SetButtons();
}

void MiniGameView::SpeedUpClick() {
    // A second tap during the animation would otherwise pay again for the same analysis.
    if (!speedUpAnimation.IsDone()) {
        return;
    }
    // Copied to locals so that the debt below names the analysis that was paid for, even if this
    // view is bound to another clue in the meantime.
    const int storyId = miniGameModel.storyId;
    const int episodeId = miniGameModel.episodeId;
    const int miniGameId = miniGameModel.miniGameId;
    if (!goldSystem->Spend(speedUpAmount, AnalyticsMiniGameSpeedUp,
                           Shortage::FailReason(AnalyticsMiniGame, storyId, episodeId, miniGameId),
                           fmt::format("Story_{}__Episode_{}__MiniGame_{}", storyId, episodeId, miniGameId))) {
        OpenWarning(*popupController, Shortage::NoGold(*popupController)).Forget();
        return;
    }
    // The gold is already gone here, so the speed-up is recorded as owed before any animation
    // starts. The callback loads the model by its ids rather than using this view's copy, and so
    // doesn't write back stale progress.
    speedUpAnimation = HandleSpeedUp(debtLedger->Owe([=, &levelSystem = *levelSystemController] {
        MiniGameModel analysis = levelSystem.GetMiniGame(storyId, episodeId, miniGameId);
        Analysis::SpeedUp(analysis);
        levelSystem.SaveMiniGame(analysis);
    }));
    speedUpAnimation.Forget();
}

void MiniGameView::CollectClick() {
    // Asks the stored model, not the copy, so that a tap on a button that is out of date collects
    // nothing.
    if (FreshModel().miniGameStatus == MiniGameStatus::CanCollect) {
        miniGameManager->CompleteSendAnalysis(miniGameModel, Guard([this] { popup->RefreshMiniGames(); }));
    }
}

Task<> MiniGameView::LoadIcon(Lifetime& /*owner*/) {
    icon->SetSprite(co_await Util::Extensions::AssetLoaderExtensions::GetClue(
        *assetLoader, *assetDownloader, miniGameModel.storyId, miniGameModel.episodeId, miniGameModel.secretObject));
    icon->SetEnabled(true);
}

void MiniGameView::SetButtons() {
    // False for every status while a reveal is due. A just unlocked clue in Waiting thus has both
    // panels active, no button and no timer; after Show, the same status gives the unlocked panel,
    // the time button and a countdown.
    const auto is = [this](MiniGameStatus status) { return !justUnlocked && miniGameModel.miniGameStatus == status; };
    lockedPanel->SetPadding({});
    lockedPanel->SetActive(justUnlocked || is(MiniGameStatus::Locked));
    unlockedPanel->SetActive(!is(MiniGameStatus::Locked));
    checkButton->SetActive(is(MiniGameStatus::Completed));
    timeButton->SetActive(is(MiniGameStatus::Waiting));
    collectButton->SetActive(is(MiniGameStatus::CanCollect));
    // Comes before the start below, so that no more than one countdown writes to the text.
    timer.Reset();
    if (is(MiniGameStatus::Waiting)) {
        SetSpeedUp();
        RunTimer(timer).Forget();
    }
}

void MiniGameView::SetSpeedUp() {
    speedUpAmount = Analysis::SpeedUpPrice(miniGameModel);
    // Only the label is rounded up: a price of 12.3 is shown from 13, while speedUpAmount stays
    // 12.3.
    speedUpCost->SetText(LanguageSystem::NumberExtension::FormatFloatShortened(
        std::ceil(speedUpAmount), *languageController, speedUpAmount > ThousandLimit ? 1 : 0, ThousandLimit));
}

void MiniGameView::ShowTime(float seconds) const {
    timeText->SetText(TimeFormatter::FormatHoursMinutesSeconds(seconds));
}

Task<> MiniGameView::RunTimer(Lifetime& /*owner*/) {
    // By the wall clock, so that time away from the game counts.
    const DateTime end = Analysis::EndDate(miniGameModel);
    // The time is shown and a frame passes before the end is tested. An analysis that is already
    // over therefore doesn't call TimerCompleted, and through it SetButtons, from inside the
    // SetButtons that started this timer.
    do {
        ShowTime(DateTimeHelper::GetSeconds(end));
        co_await NextFrame();
    } while (DateTimeHelper::GetSeconds(end) > 0);
    TimerCompleted();
}

void MiniGameView::TimerCompleted() {
    // The speed-up is saved to the stored model and not to this copy, so the new status has to be
    // fetched.
    miniGameModel = FreshModel();
    SetButtons();
    popup->Refresh();
}

Task<> MiniGameView::HandleSpeedUp(Economy::Debt speedUp) {
    // The countdown would otherwise overwrite the text on each frame of the run-down below.
    timer.Reset();
    const float remaining = DateTimeHelper::GetSeconds(Analysis::EndDate(miniGameModel));
    co_await topCanvas->AnimateGold(ToInt(speedUpAmount), goldTarget->Position(),
                                    Guard([this] { goldAnimator->Play(); }));
    // Settled before TimerCompleted, so that the model it rereads already has the speed-up.
    speedUp.Settle();
    // Owned by the view and not by binding, which a refresh of the same clue resets. With 90
    // seconds left, the text runs from 90 to 0 in 0.3 s.
    co_await Tweens::Number(*this, remaining, 0, RunDownTime, [this](float seconds) { ShowTime(seconds); });
    co_await Delay(RunDownPause);
    TimerCompleted();
}

void MiniGameView::Save() const {
    levelSystemController->SaveMiniGame(miniGameModel);
    // Or else Play would start, and save again, the holder's older copy.
    popup->Refresh();
}

MiniGameModel MiniGameView::FreshModel() const {
    return levelSystemController->GetMiniGame(miniGameModel.storyId, miniGameModel.episodeId, miniGameModel.miniGameId);
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
