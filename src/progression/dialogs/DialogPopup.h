/*
 * Declares the dialog popup together with the state it keeps between taps. The script supplies
 * what each line says and shows, currentOrder says which line is up, and the typewriter task tells
 * a tap whether to complete the text or move on. Two lifetimes divide the timed work: WhileOpen
 * for what may run until the popup closes, and pendingTap for the hint that a tap cancels.
 */
#pragma once

#include "core/analytics/EventFields.h"
#include "platform/render/Sprite.h"
#include "progression/dialogs/DialogScript.h"
#include "ui/popups/BasePopupExtended.h"

namespace Platform {
class Image;
class Label;
} // namespace Platform

namespace Revizidur::AssetSystem {
class IAssetLoader;
}

namespace Revizidur::LanguageSystem {
class ILanguageController;
class LanguageBase;
} // namespace Revizidur::LanguageSystem

namespace Com::Pelvanto::Nyra::LiveSystem {
class RemoteConfigManager;
}

namespace Com::Pelvanto::Nyra::PopupSystem {

class DialogCharacterView;

/// Plays a conversation, a line for each tap. It takes "dialogModel", and optionally "alpha" (of the background),
/// "progression_0" to "progression_2" (for analytics) and "onCompleted", which runs once however the popup closes.
class DialogPopup final : public BasePopupExtended {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Task<> OnOpening(PopupArgs args) override;
    Task<> OnOpened(PopupArgs args) override;
    Task<> OnClosing() override;
    Task<> OnClosed() override;

private:
    void ResetView();
    Task<> LoadImages();
    Task<> Begin();
    Task<> SetImages();
    Task<> ScaleCharacters();
    void StartLine();
    Task<> TypewriterEffect(std::string text);
    void SetFront();
    void ShowTap();
    void CancelTap();

    // Bound to the scene under its own name in Describe.
    void ClickStory();
    Task<> NextLine();
    Task<> CompleteDialog();

    AnalyticsSystem::EventFields ProgressionFields() const;

    Ref<Image> background;
    Ref<DialogCharacterView> leftCharacter;
    Ref<DialogCharacterView> rightCharacter;
    Ref<Label> storyText;
    Ref<Node> characterPanel;
    Ref<Revizidur::LanguageSystem::LanguageBase> characterTitle;
    Ref<Node> storyPanel;
    Ref<Node> nextButton;
    Ref<Node> tapToContinueText;
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
    Service<LiveSystem::RemoteConfigManager> remoteConfigManager;

    DialogScript script;
    // Index of the current line, from 0; it equals the line count once the last line has been
    // read.
    int currentOrder = 0;
    std::function<void()> onCompleted;
    // Keyed by full sprite name, so two moods of one character are two entries. Emptied by
    // ResetView.
    std::map<std::string, SpritePtr> characterImages;
    // Replaced for each line; ClickStory asks it whether the text is still growing.
    Task<> typewriter;
    Lifetime pendingTap;
    /// In real seconds.
    double openTime = 0;
    // When the last line was finished with a tap, or the opening time before the first one.
    double prevTime = 0;
    std::array<int, 3> progressions{};
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
