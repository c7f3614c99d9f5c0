/*
 * Opens the popups around a level and lets the level flow await them. Story, custom and secret
 * object popups go through Present, which ends when the popup reports completion, or at once if it
 * cannot open. Tutorials wait for a similar callback, whereas the finish popup is awaited only
 * until it has opened. DueTutorial merely chooses a tutorial, and ShowTutorialPopup shows it.
 */
#include "gameplay/level/LevelPopups.h"

#include "core/config/TutorialUtility.h"
#include "core/flow/GameManager.h"
#include "gameplay/popups/TitleCard.h"
#include "progression/ILevelSystemController.h"
#include "progression/features/ProgressFeatureManager.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupControllerExtensions.h"

namespace Com::Pelvanto::Nyra::Gameplay {

using namespace LevelSystem;
using namespace PopupSystem;
using Economy::BoosterType;
using Revizidur::PopupSystem::PopupArgs;

namespace {

// The order is a priority: when several boosters are active, DueTutorial returns the first one
// whose tutorial is still to be shown.
constexpr std::array BoosterTutorials = {std::pair(BoosterType::ObjectImage, TutorialType::ObjectImage),
                                         std::pair(BoosterType::DisableObjectName, TutorialType::DisableObjectName),
                                         std::pair(BoosterType::DoubleGain, TutorialType::DoubleGain)};

// Level 0 of episode 0 teaches HiddenObject as a clue level and Hint otherwise. Level 0 of episode
// 1 teaches Difference, but only as a clue level; other levels give nothing.
std::optional<TutorialType> TutorialOf(const LevelModel& level) {
    const bool isClue = level.levelType == LevelType::ClueLevel;
    if (level.levelId == 0 && level.episodeId == 0) {
        return isClue ? TutorialType::HiddenObject : TutorialType::Hint;
    }
    if (level.levelId == 0 && level.episodeId == 1 && isClue) {
        return TutorialType::Difference;
    }
    return {};
}

} // namespace

Task<> LevelPopups::ShowCustomStoryPopup(const LevelContext& context) {
    const std::string& key = context.level.customStoryPopup;
    // Without a popup to show, the caller gets an empty task and can treat both cases alike.
    return context.isStoryLevel && !key.empty() ? Present(key, {}) : Task<>();
}

Task<> LevelPopups::ShowStory(const LevelContext& context, DialogType dialogType) {
    if (!context.isStoryLevel) {
        return {};
    }
    const LevelModel& level = context.level;
    const std::optional<DialogModel> dialog = levelSystemController.GetLevelDialog(
        level.storyId, level.episodeId, level.levelId, dialogType, level.levelType);
    if (!dialog) {
        return {};
    }
    return Present(PopupConstants::DialogPopup, {{"dialogModel", *dialog},
                                                 {"progression_0", level.storyId},
                                                 {"progression_1", level.episodeId},
                                                 {"progression_2", level.levelId}});
}

Task<> LevelPopups::ShowTitleCard(GameType gameType, PopupArgs additionalValues) {
    return Gameplay::ShowTitleCard(*this, gameManager, fmt::format("Game_{}", gameType), std::move(additionalValues));
}

Task<> LevelPopups::ShowSecretObjects(const LevelModel& level, const std::string& objectId) {
    return Present(PopupConstants::SecretObjectPopup, {{"levelModel", level}, {"objectId", objectId}});
}

std::optional<TutorialType> LevelPopups::DueTutorial(const LevelContext& context) const {
    if (!Util::TutorialUtility::ShowTutorials()) {
        return {};
    }
    // A tutorial level returns here even when TutorialOf finds nothing, so booster tutorials are
    // not considered on it.
    if (context.IsTutorial()) {
        return TutorialOf(context.level);
    }
    for (const auto& [booster, tutorial] : BoosterTutorials) {
        if (context.activeBoosters.contains(booster) &&
            progressFeatureManager.ShowBoosterTutorial(booster, context.level.gameType)) {
            return tutorial;
        }
    }
    return {};
}

Task<> LevelPopups::ShowTutorialPopup(TutorialType type) {
    const CompletionSource<> completed;
    // The completion source is captured by value, so the callback holds its own handle to it.
    PopupControllerExtensions::ShowTutorialPopup(popupController, type, [completed] { completed.SetResult(); });
    co_await completed.GetTask();
}

Task<> LevelPopups::ShowFinish(LevelContext context, LevelCompleteStatus status) {
    PopupArgs args{{"levelCompleteStatus", status}};
    if (context.challenge) {
        args.Set("leaderboardId", context.challenge->leaderboardId);
    }
    const char* key =
        context.challenge ? PopupConstants::LevelFinishedLeaderboardPopup : PopupConstants::LevelFinishedPopup;
    // If the popup cannot open, the player would be left on a finished level with no way on, so
    // the dashboard is opened instead.
    if (!co_await popupController.OpenAsync(key, args)) {
        gameManager.OpenDashboard(ArrivalFrom(context.level));
    }
}

Task<> LevelPopups::Present(std::string key, PopupArgs args) {
    const CompletionSource<> completed;
    // The callback must be in the arguments before the popup opens, because the popup receives
    // them at that point and may complete at any time afterwards.
    args.Set("onCompleted", [completed] { completed.SetResult(); });
    if (co_await popupController.OpenAsync(key, args)) {
        // The loading screen is lifted only after the popup has opened, so the scene behind does
        // not show first. If opening fails, loading is left as it was and the wait is skipped,
        // since no popup would ever call onCompleted.
        gameManager.ShowLoading().Set(false);
        co_await completed.GetTask();
    }
}

} // namespace Com::Pelvanto::Nyra::Gameplay
