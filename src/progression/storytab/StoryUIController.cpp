/*
 * Builds the row of cards for the active story, scrolls it to the episode to continue and opens
 * that episode's case file. RefreshContent fills the row and sets `shownStoryId`, `storyModel` and
 * `lastEpisodeId`, on which positioning and opening rely, so it must come before
 * SetContentPosition and AutoOpenBook. A new active story starts FollowActiveStory, which fades
 * the old row out and the new one in. Its task, `storyChange`, also serves as the lock that
 * opening and messages wait on.
 */
#include "progression/storytab/StoryUIController.h"

#include "core/flow/GameManager.h"
#include "home/tabs/DashboardTabGroup.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LinearLayout.h"
#include "platform/ui/ScrollView.h"
#include "progression/ILevelSystemController.h"
#include "progression/definitions/LevelSystemConstants.h"
#include "ui/animation/PanelFadeAnimator.h"
#include "ui/layout/UIScaler.h"

namespace Com::Pelvanto::Nyra::StoryScreens {

using namespace LevelSystem;

namespace {

/// The cards of a story that cannot be played.
constexpr int DummyCount = 5;
constexpr float AnimationDelay = 0.01F;

} // namespace

NYRA_COMPONENT(StoryUIController)

void StoryUIController::Describe(Fields& fields) {
    BaseUIController::Describe(fields);
    fields.Required("episodeWidth", episodeWidth);
    fields.Required("content", content);
    fields.Required("scrollRect", scrollRect);
    fields.Required("episodePool", episodePool);
    fields.Required("comingSoonPool", comingSoonPool);
    fields.Required("nextStoryPool", nextStoryPool);
    fields.Required("lockedPool", lockedPool);
}

void StoryUIController::Inject(Container& services) {
    services.Fill(gameManager, levelSystemController);
}

void StoryUIController::Initialize() {
    gameManager->ActiveStory().Changed().Subscribe(*this, [this] {
        // A run already under way compares the ids again before it ends, so a second run is not
        // needed and would fade the same cards.
        if (!IsAnimating()) {
            storyChange = FollowActiveStory();
            storyChange.Forget();
        }
    });
    levelSystemController->OnEpisodeCompleted().Subscribe(*this, [this] { RefreshCards(); });
    levelSystemController->OnStoryCompleted().Subscribe(*this, [this] { RefreshCards(); });
}

Task<> StoryUIController::OnOpening(Args args) {
    autoEpisode = args.GetOr("autoEpisode", true);
    // A change in progress may still replace the cards, so the calls below wait for the final row.
    co_await storyChange;
    for (const auto& card : cards) {
        card->OnSpawned();
    }
    // The order matters: RefreshContent sets `shownStoryId` first, so the change raised by
    // SelectStory finds both ids equal and starts no fade.
    if (!storyModel) {
        RefreshContent(StoryToOpenAt());
        gameManager->SelectStory(shownStoryId);
    }
    co_await Yield(Phase::LastPostLateUpdate);
    SetContentPosition();
    co_await FadeIn(true);
}

void StoryUIController::OnOpened() {
    if (autoEpisode) {
        AutoOpenBook();
    }
}

void StoryUIController::OnClosed() {
    for (const auto& card : cards) {
        card->OnDespawned();
    }
}

void StoryUIController::ProcessMessage(const Args& /*args*/) {
    ContinueStory().Forget();
}

int StoryUIController::StoryToOpenAt() const {
    const int played = gameManager->LastPlayedStory();
    // Negative ids and those from AdditionalStoryIdStart up are not stories this tab opens at, so
    // the last story of the level system is used instead.
    if (played >= 0 && played < LevelSystemConstants::AdditionalStoryIdStart) {
        return played;
    }
    return levelSystemController->GetLastStory().value_or(StoryModel{}).storyId;
}

int StoryUIController::EpisodeToContinue() const {
    const int played = gameManager->LastPlayedEpisode();
    // An episode number means something only within its story. If episode 4 of story 2 was played
    // last and story 3 is shown, the 4 is ignored.
    const bool playedHere = played >= 0 && gameManager->LastPlayedStory() == shownStoryId;
    return playedHere ? played : levelSystemController->GetLastEpisode(shownStoryId).episodeId;
}

void StoryUIController::RefreshContent(int storyId) {
    Despawn();
    shownStoryId = storyId;
    storyModel = levelSystemController->GetStory(storyId);
    lastEpisodeId = 0;
    if (storyModel && !storyModel->isLocked) {
        lastEpisodeId = EpisodeToContinue();
        for (int episodeId = 0; episodeId < storyModel->numberOfEpisodes; ++episodeId) {
            AddCard(episodePool)
                .Initialize(storyId, episodeId, GetNode().GetInParent<UI::UIScaler>(),
                            GetNode().GetInParent<Dashboard::UI::DashboardTabGroup>());
        }
        AddCard(nextStoryPool).Initialize(*storyModel);
        return;
    }
    // A story that is not defined counts as coming soon only when the one before it is completed.
    // In all other cases the row is made of locked cards.
    const auto previous = levelSystemController->GetStory(storyId - 1);
    for (int index = 0; index < DummyCount; ++index) {
        if (!storyModel && previous && previous->isCompleted) {
            AddCard(comingSoonPool).Initialize(index);
        } else {
            // A locked story with 3 episodes shows thumbnails on cards 0 to 2 and circles on cards
            // 3 and 4.
            const bool hasEpisode = storyModel && index < storyModel->numberOfEpisodes;
            AddCard(lockedPool).Initialize(index, hasEpisode ? std::optional(storyId) : std::nullopt);
        }
    }
}

template <class Card>
Card& StoryUIController::AddCard(Pool<Card>& pool) {
    Card& card = pool.Spawn();
    card.GetNode().SetParent(content->GetNode());
    card.GetPanelFadeAnimator().SetUiCamera(canvas->WorldCamera());
    card.GetPanelFadeAnimator().SetDefault();
    // Cards are stored in the order they are added, and the fades run through them in that order.
    cards.emplace_back(card);
    return card;
}

void StoryUIController::Despawn() {
    episodePool.DespawnAll();
    comingSoonPool.DespawnAll();
    lockedPool.DespawnAll();
    nextStoryPool.DespawnAll();
    // The list must be emptied along with the pools, or it would still point to cards that the
    // pools can hand out again.
    cards.clear();
}

void StoryUIController::SetContentPosition() const {
    // A completed story with no episode last played is scrolled one card further, towards the next
    // story.
    const bool leadsOn = storyModel && storyModel->isCompleted && gameManager->LastPlayedEpisode() < 0;
    const auto index = static_cast<float>(lastEpisodeId + (leadsOn ? 1 : 0));
    // The margin lets the first and last cards reach the centre. A view 1080 wide with cards of
    // 700 gives 190 on each side. With a spacing of 20, index 2 then moves the row to -2 * 720 =
    // -1440.
    const float margin = std::trunc((GetNode().Size().x - episodeWidth) / 2);
    content->SetPadding({.left = margin, .right = margin});
    Node& row = content->GetNode();
    // The new padding has to be laid out before the row is moved, and leftover scroll movement
    // stopped so that it does not carry the row away.
    Layout::Rebuild(row);
    scrollRect->StopMovement();
    row.SetAnchoredX(-index * (episodeWidth + content->Spacing()));
}

Task<> StoryUIController::FadeIn(bool immediately) {
    // The loop runs over a copy, since `cards` may be rebuilt while it is suspended, which would
    // invalidate its iterators.
    for (const auto& card : std::vector(cards)) {
        co_await card->GetPanelFadeAnimator().FadeIn(immediately);
        if (!immediately) {
            co_await Delay(AnimationDelay, Clock::Unscaled);
        }
    }
}

Task<> StoryUIController::FadeOut() {
    for (const auto& card : std::vector(cards)) {
        co_await card->GetPanelFadeAnimator().FadeOut(false);
        co_await Delay(AnimationDelay, Clock::Unscaled);
    }
}

// Changes that come meanwhile are taken up by the same run, so it always ends on the last.
Task<> StoryUIController::FollowActiveStory() {
    while (shownStoryId != gameManager->ActiveStory().Value()) {
        // Dragging is off for the whole change, so the user cannot move the row while its cards
        // are replaced and positioned.
        scrollRect->SetHorizontal(false);
        co_await FadeOut();
        RefreshContent(gameManager->ActiveStory().Value());
        SetContentPosition();
        co_await FadeIn(false);
        scrollRect->SetHorizontal(true);
    }
}

Task<> StoryUIController::ContinueStory() {
    co_await storyChange;
    co_await Yield(Phase::LastPostLateUpdate);
    if (storyModel && !storyModel->isLocked) {
        // The row may have been built before the latest episode was played, so the target is
        // worked out again.
        lastEpisodeId = EpisodeToContinue();
        AutoOpenBook();
    }
}

void StoryUIController::AutoOpenBook() {
    if (!storyModel) {
        return;
    }
    if (storyModel->isCompleted) {
        // This check reads `storyModel`, so it must come before the reset. The reset makes the
        // next opening rebuild the row, while the loop below still works from `cards` and
        // `lastEpisodeId`.
        if (HasUnseenFinale()) {
            storyModel.reset();
        } else if (gameManager->LastPlayedEpisode() < 0) {
            // With the story completed and no episode last played there is nothing to continue, so
            // the case file stays closed.
            return;
        }
    }
    for (const auto& card : cards) {
        // The cast yields nothing for other kinds of card, so the next story card is passed over.
        if (const auto episode = card.As<EpisodeView>(); episode && episode->EpisodeId() == lastEpisodeId) {
            episode->OpenBook(false).Forget();
        }
    }
}

bool StoryUIController::HasUnseenFinale() const {
    // Only the last mini-game of the story's last episode counts. With 6 episodes that is episode
    // 5.
    const auto miniGames = levelSystemController->GetMiniGames(
        levelSystemController->GetEpisode(shownStoryId, storyModel->numberOfEpisodes - 1));
    return !miniGames.empty() && miniGames.back().IsJustUnlocked();
}

void StoryUIController::RefreshCards() {
    if (!storyModel) {
        return;
    }
    // The story is read again because its completion may have changed, and the next story card
    // takes its button from it. The cards stay in place, so the scroll position is kept.
    storyModel = levelSystemController->GetStory(shownStoryId);
    for (const auto& card : cards) {
        if (const auto episode = card.As<EpisodeView>()) {
            episode->Refresh();
        } else if (const auto nextStory = card.As<NextStoryView>()) {
            nextStory->Initialize(*storyModel);
        }
    }
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
