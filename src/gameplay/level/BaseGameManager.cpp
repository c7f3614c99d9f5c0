/*
 * Drives a level as a chain of tasks: Run loads the picture and sets up the screen, shows the
 * opening popups, and then lets play begin. From there taps and frame updates take over. A correct
 * tap marks its object found at once, and a task of its own plays the effects, takes the object
 * off the list and may show a popup. Such tasks can overlap, so the last of them to finish, once
 * everything is found, ends the level. The list of ids, the hint status, the time and the hiding
 * of the interface are published as observables.
 */
#include "gameplay/level/BaseGameManager.h"

#include "content/audio/Sounds.h"
#include "content/camera/BlurEffect.h"
#include "content/camera/CameraBounds.h"
#include "core/flow/GameManager.h"
#include "core/util/PelvantoLogger.h"
#include "core/util/ProjectConstants.h"
#include "core/util/Raise.h"
#include "economy/balances/ObjectSystem.h"
#include "economy/boosters/BoosterSystem.h"
#include "gameplay/boosters/BoosterAnimationHolder.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/effects/FindEffects.h"
#include "gameplay/effects/HintView.h"
#include "gameplay/effects/SelectionView.h"
#include "gameplay/hud/UIManager.h"
#include "gameplay/level/EpisodeSound.h"
#include "gameplay/level/LevelAnalytics.h"
#include "gameplay/level/LevelEnding.h"
#include "gameplay/level/LevelPopups.h"
#include "gameplay/level/PictureLoader.h"
#include "gameplay/picture/HiddenObjectView.h"
#include "platform/async/TimeSource.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Instantiate.h"
#include "platform/services/device/IHaptics.h"
#include "platform/ui/Image.h"
#include "progression/ILevelSystemController.h"

namespace Com::Pelvanto::Nyra::Gameplay {

using Economy::BoosterType;
using LevelSystem::DialogType;

namespace {

/// Keeps the tap that closed the last popup off the picture.
constexpr double SecondsBeforeTaps = 0.2;

} // namespace

void BaseGameManager::Describe(Fields& fields) {
    fields.Required("uiManager", uiManager);
    fields.Required("hintView", hintView);
    fields.Required("falseSelect", falseSelect);
    fields.Required("trueSelect", trueSelect);
    fields.Required("clickManager", clickManager);
    fields.Required("cameraManager", cameraManager);
    fields.Required("blurEffect", blurEffect);
    fields.Required("boosterAnimationHolder", boosterAnimationHolder);
}

void BaseGameManager::Inject(Container& services) {
    services.Fill(gameManager, levelSystemController, boosterSystem, objectSystem, pictureLoader, episodeSound,
                  findEffects, analytics, popups, ending);
}

HiddenObjectView* BaseGameManager::GetObject(std::string_view id) const {
    return episodeHolders.empty() ? nullptr : episodeHolders.back()->Find(id);
}

HiddenObjectViews BaseGameManager::GetObjects(std::string_view id) const {
    HiddenObjectViews views;
    for (const Ref<EpisodeHolder>& holder : episodeHolders) {
        // A null from Find is kept, so the result has one entry for each copy, and callers must be
        // ready for nulls.
        views.emplace_back(holder->Find(id));
    }
    return views;
}

SpritePtr BaseGameManager::GetObjectImage(const std::string& id) const {
    // The object is looked up only after these tests pass, so an empty or unlisted id gives null
    // without touching the picture.
    const bool shown = HasBooster(BoosterType::ObjectImage) && !id.empty() && activeHiddenObjects.Contains(id);
    return shown ? GetObject(id)->GetShadowImage() : nullptr;
}

void BaseGameManager::OnObjectsClick(Vec2 point, const HiddenObjectViews& views) {
    if (!isPlaying) {
        return;
    }
    // Nulls, objects that are no targets and targets not listed now are passed over. When several
    // views lie under the tap, the first that qualifies is the find, and the others do not make it
    // a miss.
    const auto found = std::ranges::find_if(views, [this](const Ref<HiddenObjectView>& view) {
        return view && view->IsTarget() && activeHiddenObjects.Contains(view->Id());
    });
    if (found != views.end()) {
        trueSelect->Show(SoundSystem::Sounds::True, point);
        IHaptics::Get().Play(HapticPattern::LightTap);
        OnCorrectObjectClick(**found);
    } else {
        falseSelect->Show(SoundSystem::Sounds::False, point);
        IHaptics::Get().Play(HapticPattern::Error);
        play.AddMiss();
    }
}

void BaseGameManager::HintObject() {
    if (isHintActive.Value() != HintStatus::Inactive) {
        PelvantoLogger::LogError("Should not enter here: HintObject");
        return;
    }
    ShowHint(FirstListedObject());
}

void BaseGameManager::CheckIsOnScreen() const {
    if (!HasBooster(BoosterType::DisableObjectName)) {
        return;
    }
    OnScreenFlags items;
    for (const std::string& id : activeHiddenObjects) {
        // A vacant slot has no object to test, and it gets no entry in the flags.
        if (!id.empty()) {
            items[id] = GetObject(id)->IsOnScreen(LevelCamera());
        }
    }
    uiManager->OnScreenChange(items);
}

void BaseGameManager::SetActiveHiddenObjects() {
    for (HiddenObjectStatus& status : hiddenObjects) {
        status.isCurrent = true;
        activeHiddenObjects.Add(status.id);
    }
}

void BaseGameManager::CreateHolder(const EpisodeHolder& picture, Node& parent,
                                   const EpisodeHolder::Ids& invisibleObjects) {
    EpisodeHolder& holder = Instantiate(picture, parent);
    EpisodeHolder::Ids targets;
    for (const HiddenObjectStatus& status : hiddenObjects) {
        // Tested before the copy is initialized. Thrown during BaseInitialize, the error makes Run
        // log it and go back to the dashboard.
        if (holder.Find(status.id) == nullptr) {
            throw std::runtime_error(fmt::format("{} has no object \"{}\"", context.LevelKey(), status.id));
        }
        targets.insert(status.id);
    }
    // The level's confusion objects join the active ids, but not the targets.
    EpisodeHolder::Ids active = targets;
    active.insert(context.level.confusionObjects.begin(), context.level.confusionObjects.end());
    holder.Initialize(active, targets, invisibleObjects);
    episodeHolders.emplace_back(holder);
}

Task<> BaseGameManager::PlayFindEffects(const HiddenObjectView& view, int slot, const Camera& camera) {
    // The slot's place is given as a function, so that it can be worked out when the effects ask
    // for it and not when they start. The camera is held by reference and must outlive the
    // effects.
    return findEffects->Play(view.GetBounds(), [this, slot, &camera] { return getInfoPosition(slot, camera); });
}

Camera& BaseGameManager::LevelCamera() const {
    return cameraManager->GetCamera();
}

void BaseGameManager::OnUpdate() {
    if (!isPlaying) {
        return;
    }
    play.Advance(FrameLoop::Get().DeltaTime());
    if (IsTutorial()) {
        // The call is made in every frame of play, with true once the time since the last find
        // passes the limit and with false otherwise, which stops a shake.
        ShakeObject(play.TimeSinceFind() > Util::Constants::ProjectConstants::ShakeTime);
    }
}

Task<> BaseGameManager::Run() {
    // Covers the set-up only. A failure there, such as a level with nothing to find, is logged and
    // leads to the dashboard, and neither the start event nor the sound is reached.
    try {
        co_await BaseInitialize();
    } catch (...) {
        PelvantoLogger::LogException(std::current_exception());
        gameManager->OpenDashboard(ArrivalFrom(context.level));
        co_return;
    }
    // The picture is unpacked on all cores while the rest of the level gets ready under the loading panel, so that the
    // first frame that shows it has only to upload it. What the frames have not taken by the time play begins, such as
    // what lies out of view, is let go. On a virtual clock frames need not be drawn, and nothing is unpacked for them.
    std::vector<std::shared_ptr<const PackedTexture>> pictures;
    if (!FrameLoop::Get().GetTimeSource().IsVirtual()) {
        for (const Ref<EpisodeHolder>& holder : episodeHolders) {
            std::ranges::move(UnpackPicturesAhead(holder->GetNode(), PackedTexture::Spread::AllCores),
                              std::back_inserter(pictures));
        }
    }
    // Declared after the pictures, so it runs while they still exist. That is when Run ends, after
    // taps have been let in, or when a later step throws.
    const Finally letGo([&pictures] { std::ranges::for_each(pictures, &PackedTexture::DropUnpacked); });
    analytics->LogStartEvent(context);
    episodeSound->Play(context.episode);
    co_await StartGameSequence();
    co_await StartGame();
}

// The order matters. The context names the level that the later steps load, the hidden objects
// must be known before CreateHolder checks the picture against them, and the picture must be in
// the scene before the camera gets its bounds.
Task<> BaseGameManager::BaseInitialize() {
    gameManager->ShowLoading().Set(true);
    context = LevelContext::OfActiveLevel(*gameManager, *levelSystemController, *boosterSystem);
    hideUI.Set(true);
    // In a challenge the status is never Inactive at the start, so HintObject refuses.
    isHintActive.Set(context.challenge ? HintStatus::Disabled : HintStatus::Inactive);
    // Taps that come before isPlaying is set are ignored by the handler.
    clickManager->OnClick().Subscribe(*this, std::bind_front(&BaseGameManager::OnObjectsClick, this));
    SetHiddenObjects();

    Initialize(*co_await pictureLoader->LoadTemplate(context.LevelKey()));
    co_await pictureLoader->AwaitAtlas(context.LevelKey());

    // Filled before the screen is set up, because list views read the entries, and some the very
    // first one, in their own Initialize.
    SetActiveHiddenObjects();
    uiManager->Initialize(*this);
    boosterAnimationHolder->Initialize(*this);
    // The subclass must have made at least one copy by now, as the last one is read here.
    cameraManager->Initialize(*this, episodeHolders.back()->GetNode().Require<CameraSystem::CameraBounds>().Bounds());
    co_await Yield(Phase::LastPostLateUpdate);
}

void BaseGameManager::SetHiddenObjects() {
    for (const auto* ids : {&context.level.targetObjects, &context.level.secretObjects}) {
        for (const std::string& id : *ids) {
            // An id in both lists is kept once, in its place among the targets. A second entry
            // would never be marked found, since OnCorrectObjectClick marks the first match only,
            // and the level could not end.
            if (std::ranges::count(hiddenObjects, id, &HiddenObjectStatus::id) == 0) {
                hiddenObjects.push_back({.id = id});
            }
        }
    }
    if (hiddenObjects.empty()) {
        throw std::runtime_error(context.level.Detail() + " has nothing to find");
    }
}

Task<> BaseGameManager::StartGameSequence() {
    Recede(true);
    co_await Yield(Phase::LastPostLateUpdate);
    co_await popups->ShowCustomStoryPopup(context);
    co_await popups->ShowStory(context, DialogType::PreStory);
    co_await popups->ShowTitleCard(context.level.gameType, GetTimerAdditionalValues());
    Recede(false);
    if (HasAnyBooster()) {
        // Held until the end of this block, so clicks stay blocked for the whole booster
        // animation, even if it throws.
        const Finally blocked = Util::Raise(gameManager->BlockAllClick());
        co_await boosterAnimationHolder->Animate();
    }
}

Task<> BaseGameManager::StartGame() {
    gameTime.Set(context.level.time);
    isPlaying = true;
    // Not awaited, so taps are let in after the short delay whether or not a tutorial popup is
    // due.
    TutorialSequence().Forget();
    co_await Delay(SecondsBeforeTaps);
    clickManager->Begin();
}

Task<> BaseGameManager::TutorialSequence() {
    if (const std::optional tutorial = popups->DueTutorial(context)) {
        disableZoom = true;
        co_await popups->ShowTutorialPopup(*tutorial);
        disableZoom = false;
        // Play has already begun, so OnUpdate went on advancing it while the popup stood. The
        // clock is restarted once the popup has closed.
        play.RestartClock();
    }
}

void BaseGameManager::OnCorrectObjectClick(const HiddenObjectView& view) {
    const LevelSystem::LevelModel& level = context.level;
    // Worked out before the status is reset below, as the record and the closing of the hint both
    // depend on it. Finding another object than the hinted one leaves the hint active.
    const bool hintUsed = isHintActive.Value() == HintStatus::Active && view.Id() == hintedId;
    // Comes before AddFind, so that the time since the previous find is read before this one is
    // added.
    objectSystem->Add(level.storyId, level.episodeId, level.levelId, EnumName(level.levelType), view.Id(),
                      play.TimeSinceFind(), hintUsed);
    play.AddFind(view.Point());
    if (hintUsed) {
        isHintActive.Set(HintStatus::Inactive);
        hintView->HideHint();
    }
    // Marked here and not after the effects, so that CheckGameEnded also counts finds whose
    // animation is still running. The id must be one of the hidden objects.
    std::ranges::find(hiddenObjects, view.Id(), &HiddenObjectStatus::id)->isFount = true;
    if (CheckGameEnded()) {
        // After the last find no more hints can be asked for, even while effects are still
        // playing.
        isHintActive.Set(HintStatus::Disabled);
    }
    CompleteFind(view.Id()).Forget();
}

// The id is taken by value, because the task goes on after the tap that started it has been dealt
// with.
Task<> BaseGameManager::CompleteFind(std::string id) {
    // Asked anew after the waits, as the loading panel may have come up meanwhile; then neither
    // the popup nor the ending is started.
    const auto isLeaving = [this] { return gameManager->ShowLoading().Value(); };
    ++findsUnderWay;
    co_await AnimateCorrectObject(id);
    CheckIsOnScreen();
    if (context.isStoryLevel && std::ranges::count(context.level.secretObjects, id) > 0 && !isLeaving()) {
        const Finally pause = gameManager->HoldTimeScale();
        Recede(true);
        co_await popups->ShowSecretObjects(context.level, id);
        Recede(false);
    }
    // The count goes down first, whatever the other tests say. With two finds under way, the first
    // to finish brings it from 2 to 1 and stops there, and the second brings it to 0 and ends the
    // level.
    if (--findsUnderWay == 0 && CheckGameEnded() && !isLeaving()) {
        co_await GameEnded();
    }
}

bool BaseGameManager::CheckGameEnded() const {
    return std::ranges::all_of(hiddenObjects, &HiddenObjectStatus::isFount);
}

Task<> BaseGameManager::GameEnded() {
    // Comes first, so that taps and the play's clock are ignored through the whole ending.
    StopPlaying();
    cameraManager->ResetCamera();
    const EpisodeHolder& holder = *episodeHolders.front();
    // The result is settled and the score posted before the closing popups, so neither waits for
    // the player to dismiss them.
    const LevelCompleteStatus status =
        ending->Settle(context, play, {.maxScore = holder.GetTotalPoints(), .levelTime = holder.GetTotalTime()});
    co_await ending->PostScore(context, status.TotalScore());
    Recede(true);
    co_await popups->ShowStory(context, DialogType::PostStory);
    co_await popups->ShowFinish(context, status);
}

void BaseGameManager::StopPlaying() {
    isPlaying = false;
    play.EndCombo();
    episodeSound->Stop();
}

std::string BaseGameManager::FirstListedObject() const {
    // An object that waits for another to be found is listed before it is in the picture.
    const auto first = std::ranges::find_if(activeHiddenObjects, [this](const std::string& id) {
        return !id.empty() && GetObject(id)->GetNode().IsActiveSelf();
    });
    return first != activeHiddenObjects.end() ? *first : std::string();
}

void BaseGameManager::ShowHint(const std::string& id) {
    // FirstListedObject gives an empty id when nothing listed is in the picture. It is turned away
    // before a hint is counted or the status changes.
    if (id.empty()) {
        PelvantoLogger::LogError("Should not enter here: ShowHint");
        return;
    }
    play.AddHint();
    hintedId = id;
    isHintActive.Set(HintStatus::Active);
    std::vector<Rect> bounds;
    // Taken from the last copy to the first, so the bounds in the picture that the level's camera
    // shows come first.
    for (const Ref<HiddenObjectView>& view : GetObjects(id) | std::views::reverse) {
        bounds.push_back(view->GetBounds());
    }
    hintView->ShowHint(*cameraManager, bounds);
}

void BaseGameManager::ShakeObject(bool shake) {
    if (!shake) {
        // The exchange forgets the view as it stops it, so the calls of the following frames find
        // nothing to do.
        if (const Ref<HiddenObjectView> view = std::exchange(shakingView, nullptr)) {
            view->Shake(false);
        }
    } else if (!shakingView || !shakingView->IsShaking()) {
        for (const Ref<HiddenObjectView>& view : GetObjects(FirstListedObject())) {
            if (view && view->IsVisible()) {
                shakingView = view;
                view->Shake(true);
            }
        }
    }
}

void BaseGameManager::Recede(bool recede) {
    hideUI.Set(recede);
    if (recede) {
        blurEffect->ShowBlur();
    } else {
        blurEffect->HideBlur();
    }
}

} // namespace Com::Pelvanto::Nyra::Gameplay
