#pragma once

#include "economy/debts/Debt.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "progression/clues/ISecretObjectFoundHolder.h"

namespace Platform {
class Image;
class Label;
class RectMask;
} // namespace Platform
namespace Revizidur::AssetSystem {
class IAssetDownloader;
class IAssetLoader;
} // namespace Revizidur::AssetSystem
namespace Revizidur::LanguageSystem {
class ILanguageController;
class LanguageBase;
} // namespace Revizidur::LanguageSystem
namespace Revizidur::PopupSystem {
class IPopupController;
}
namespace Com::Pelvanto::Nyra::Economy {
class DebtLedger;
class GoldSystem;
} // namespace Com::Pelvanto::Nyra::Economy
namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}
namespace Com::Pelvanto::Nyra::MiniGame {
class MiniGameManager;
}
namespace Com::Pelvanto::Nyra::TopBar {
class TopCanvas;
}
namespace Com::Pelvanto::Nyra::UI::Animation {
class BaseTweener;
}

namespace Com::Pelvanto::Nyra::StoryScreens {

/// One clue in an episode's list: locked, open or solved, or an analysis with its countdown, speed-up and collection.
class MiniGameView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Shows that mini-game. One that was just unlocked stays covered until Show, and is saved as seen.
    void Initialize(LevelSystem::MiniGameModel model, Ref<ISecretObjectFoundHolder> holder);
    bool IsJustUnlocked() const { return justUnlocked; }
    /// Plays the reveal, if one is due.
    Task<> Show();
    /// Stops the countdown.
    void Dispose() { timer.Reset(); }

    void SpeedUpClick();
    void CollectClick();

    const Ref<ISecretObjectFoundHolder>& Popup() const { return popup; }
    /// The gold that SpeedUpClick takes.
    float SpeedUpAmount() const { return speedUpAmount; }
    Label& TimeText() const { return *timeText; }

private:
    Task<> LoadIcon(Lifetime& owner);
    void SetButtons();
    void SetSpeedUp();
    void ShowTime(float seconds) const;
    Task<> RunTimer(Lifetime& owner);
    void TimerCompleted();
    Task<> HandleSpeedUp(Economy::Debt speedUp);
    void Save() const;
    LevelSystem::MiniGameModel FreshModel() const;

    Ref<Image> icon;
    Ref<Revizidur::LanguageSystem::LanguageBase> imageName;
    Ref<Node> checkButton;
    Ref<Node> timeButton;
    Ref<Label> timeText;
    Ref<RectMask> lockedPanel;
    Ref<Node> unlockedPanel;
    Ref<Node> goldTarget;
    Ref<Label> speedUpCost;
    Ref<UI::Animation::BaseTweener> goldAnimator;
    Ref<Node> collectButton;

    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    Service<Revizidur::AssetSystem::IAssetDownloader> assetDownloader;
    Service<MiniGame::MiniGameManager> miniGameManager;
    Service<LevelSystem::ILevelSystemController> levelSystemController;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
    Service<Economy::GoldSystem> goldSystem;
    Service<Economy::DebtLedger> debtLedger;
    Service<TopBar::TopCanvas> topCanvas;
    Service<Revizidur::PopupSystem::IPopupController> popupController;

    LevelSystem::MiniGameModel miniGameModel;
    Ref<ISecretObjectFoundHolder> popup;
    float speedUpAmount = 0;
    bool justUnlocked = false;
    Task<> speedUpAnimation;
    Lifetime binding;
    Task<> iconLoad;
    Lifetime timer;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
