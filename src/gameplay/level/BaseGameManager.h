#pragma once

#include "gameplay/level/ClickManager.h"
#include "gameplay/level/HintStatus.h"
#include "gameplay/level/LevelContext.h"
#include "gameplay/picture/EpisodeHolder.h"
#include "gameplay/picture/HiddenObjectStatus.h"
#include "gameplay/scoring/LevelPlay.h"
#include "platform/async/Finally.h"
#include "platform/async/ObservableList.h"
#include "platform/async/Task.h"
#include "ui/popups/PopupArgs.h"

namespace Com::Pelvanto::Nyra::CameraSystem {
class BlurEffect;
}

namespace Com::Pelvanto::Nyra::Economy {
class ObjectSystem;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class BoosterAnimationHolder;
class CameraManager;
class EpisodeSound;
class FindEffects;
class HintView;
class LevelAnalytics;
class LevelEnding;
class LevelPopups;
class PictureLoader;
class SelectionView;
class UIManager;

/// Runs one level from its loading to its result: judges the taps, and publishes the state that the screen, the camera
/// and the tutorials follow. A subclass is a mode, and decides what is shown and asked for. A level cannot be lost.
class BaseGameManager : public Component {
public:
    /// Gives where a slot of the object list lies in a camera's world.
    using InfoPosition = std::function<Vec3(int slot, const Camera& camera)>;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    const LevelSystem::LevelModel& GetLevelModel() const { return context.level; }
    bool IsTutorial() const { return context.IsTutorial(); }
    bool HasBooster(Economy::BoosterType type) const { return context.activeBoosters.contains(type); }
    bool HasAnyBooster() const { return !context.activeBoosters.empty(); }

    /// The targets, and then the secret objects.
    const std::vector<HiddenObjectStatus>& HiddenObjects() const { return hiddenObjects; }
    /// The ids that are asked for, by slot. A vacant slot has an empty id.
    const ObservableList<std::string>& ActiveHiddenObjects() const { return activeHiddenObjects; }
    /// The level's time once play has begun, and negative before.
    const Observable<float>& GameTime() const { return gameTime; }
    const Observable<HintStatus>& IsHintActive() const { return isHintActive; }
    const Observable<bool>& HideUI() const { return hideUI; }
    const LevelPlay& Play() const { return play; }
    bool IsPlaying() const { return isPlaying; }
    /// Whether everything has been found. Play stops a moment later.
    bool CheckGameEnded() const;
    bool DisableZoom() const { return disableZoom; }
    /// The part of the picture, whose bounds in the world are given, that the widest view must hold on every screen;
    /// empty when the level needs none.
    virtual Rect AlwaysInView(const Rect& /*picture*/) const { return {}; }

    /// In the picture that the level's camera shows. Null when there is no such object.
    HiddenObjectView* GetObject(std::string_view id) const;
    /// One for each copy of the picture, from left to right.
    HiddenObjectViews GetObjects(std::string_view id) const;
    /// Null unless the object is listed and the ObjectImage booster is armed.
    SpritePtr GetObjectImage(const std::string& id) const;

    /// Judges one tap: a find when one of the views is a listed target, and else a miss.
    void OnObjectsClick(Vec2 point, const HiddenObjectViews& views);
    /// Points at the first listed object. Call it only while the hint status is Inactive.
    void HintObject();
    /// With the DisableObjectName booster, tells the screen which listed objects are in view.
    void CheckIsOnScreen() const;
    void SetInfoPositionFunc(InfoPosition function) { getInfoPosition = std::move(function); }

protected:
    /// Puts the picture into the scene, with CreateHolder.
    virtual void Initialize(const EpisodeHolder& picture) = 0;
    /// Fills the list for the start. Unless overridden, with everything.
    virtual void SetActiveHiddenObjects();
    /// Takes the found object off the picture and the list before it first waits, and ends with its effects.
    virtual Task<> AnimateCorrectObject(std::string id) = 0;
    virtual Revizidur::PopupSystem::PopupArgs GetTimerAdditionalValues() const { return {}; }

    /// Adds a copy of the picture, set up for this level. The last copy is the one that the level's camera shows.
    /// Throws when the picture lacks one of the level's objects.
    void CreateHolder(const EpisodeHolder& picture, Node& parent, const EpisodeHolder::Ids& invisibleObjects = {});
    /// The burst on a found object, and the trail from it to a slot of the list.
    Task<> PlayFindEffects(const HiddenObjectView& view, int slot, const Camera& camera);
    Camera& LevelCamera() const;

    std::vector<HiddenObjectStatus> hiddenObjects;
    ObservableList<std::string> activeHiddenObjects;

private:
    void OnStart() override { Run().Forget(); }
    void OnUpdate() override;

    Task<> Run();
    Task<> BaseInitialize();
    void SetHiddenObjects();
    Task<> StartGameSequence();
    Task<> StartGame();
    Task<> TutorialSequence();

    void OnCorrectObjectClick(const HiddenObjectView& view);
    Task<> CompleteFind(std::string id);
    Task<> GameEnded();
    void StopPlaying();

    /// Empty when nothing that is listed can be seen.
    std::string FirstListedObject() const;
    void ShowHint(const std::string& id);
    void ShakeObject(bool shake);
    /// Blurs the picture and hides the interface, for a popup to stand in front of; or undoes that.
    void Recede(bool recede);

    Ref<UIManager> uiManager;
    Ref<HintView> hintView;
    Ref<SelectionView> falseSelect;
    Ref<SelectionView> trueSelect;
    Ref<ClickManager> clickManager;
    Ref<CameraManager> cameraManager;
    Ref<CameraSystem::BlurEffect> blurEffect;
    Ref<BoosterAnimationHolder> boosterAnimationHolder;

    Service<Manager::GameManager> gameManager;
    Service<LevelSystem::ILevelSystemController> levelSystemController;
    Service<Economy::BoosterSystem> boosterSystem;
    Service<Economy::ObjectSystem> objectSystem;
    Service<PictureLoader> pictureLoader;
    Service<EpisodeSound> episodeSound;
    Service<FindEffects> findEffects;
    Service<LevelAnalytics> analytics;
    Service<LevelPopups> popups;
    Service<LevelEnding> ending;

    LevelContext context;
    LevelPlay play;
    std::vector<Ref<EpisodeHolder>> episodeHolders;
    InfoPosition getInfoPosition;
    Observable<float> gameTime{-1};
    Observable<HintStatus> isHintActive{HintStatus::Inactive};
    Observable<bool> hideUI{false};
    std::string hintedId;
    Ref<HiddenObjectView> shakingView;
    /// The finds whose effects or popup have not ended. The level waits for them all.
    int findsUnderWay = 0;
    bool isPlaying = false;
    bool disableZoom = false;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
