/*
 * Runs a conversation from opening to closing. OnOpening reads the arguments, resets the view and
 * loads the pictures; OnOpened starts Begin, which brings in the characters and types the first
 * line. From then on ClickStory drives it: a tap completes a line still being typed, or else
 * reports it and goes on to NextLine or CompleteDialog. The index currentOrder selects the text,
 * pictures and speaker, so it changes only between lines. Work that runs while the popup is up is
 * tied to WhileOpen, and OnClosed resets the view before it calls onCompleted.
 */
#include "progression/dialogs/DialogPopup.h"

#include "content/assets/IAssetLoader.h"
#include "content/language/ILanguageController.h"
#include "content/language/LanguageBase.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/remote/RemoteConfigManager.h"
#include "core/util/AtlasConstants.h"
#include "core/util/CallOnce.h"
#include "core/util/PelvantoLogger.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/text/Utf8.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "progression/dialogs/DialogCharacterView.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

using namespace AnalyticsSystem;
using LevelSystem::DialogType;

namespace {

constexpr float FrontAnimationTime = 0.3F;
constexpr float CharacterPanelPosX = 560;
constexpr double TypewriterDelayTime = 0.05;
constexpr double ContinueDelayTime = 3;

double RealTime() {
    return FrameLoop::Get().Time(Clock::Real);
}

// The clock counts seconds, so a difference of 1.25 is reported as 1250.
int MillisecondsSince(double realTime) {
    return ToInt((RealTime() - realTime) * 1000);
}

std::string_view CategoryOf(DialogType type) {
    switch (type) {
    case DialogType::PreStory:
    case DialogType::PostStory:
        return AnalyticsConstants::AnalyticsLevelGame;
    case DialogType::PreMiniGame:
    case DialogType::PostMiniGame:
        return AnalyticsConstants::AnalyticsMiniGame;
    // Dialog types without a case of their own are all counted as meta game.
    default:
        return AnalyticsConstants::AnalyticsMetaGame;
    }
}

} // namespace

NYRA_COMPONENT(DialogPopup)

void DialogPopup::Describe(Fields& fields) {
    BasePopupExtended::Describe(fields);
    fields.Required("background", background);
    fields.Required("leftCharacter", leftCharacter);
    fields.Required("rightCharacter", rightCharacter);
    fields.Required("storyText", storyText);
    fields.Required("characterPanel", characterPanel);
    fields.Required("characterTitle", characterTitle);
    fields.Required("storyPanel", storyPanel);
    fields.Required("nextButton", nextButton);
    fields.Required("tapToContinueText", tapToContinueText);
    fields.Action("ClickStory", [this] { ClickStory(); });
}

void DialogPopup::Inject(Container& services) {
    BasePopupExtended::Inject(services);
    services.Fill(assetLoader, languageController, remoteConfigManager);
}

Task<> DialogPopup::OnOpening(PopupArgs args) {
    onCompleted = args.GetAction("onCompleted");
    script = DialogScript(args.Get<LevelSystem::DialogModel>("dialogModel"));
    for (size_t i = 0; i < progressions.size(); ++i) {
        // A missing progression becomes -1, which is also what analytics then receives.
        progressions[i] = args.GetOr(fmt::format("progression_{}", i), -1);
    }
    background->SetAlpha(args.GetOr<float>("alpha"));
    // Both timers start here, so the time reported for the first line includes loading and the
    // opening itself.
    openTime = prevTime = RealTime();
    ResetView();
    PushLayout(TopBar::TopCanvasViewLayout::None);
    co_await BasePopupExtended::OnOpening(args);
    // Awaited here so that Begin finds the pictures in characterImages when it places the first
    // characters.
    co_await LoadImages();
}

Task<> DialogPopup::OnOpened(PopupArgs args) {
    co_await BasePopupExtended::OnOpened(args);
    // Not awaited: OnOpened finishes while the conversation goes on, and WhileOpen bounds its
    // life.
    Begin().OwnedBy(WhileOpen());
}

Task<> DialogPopup::OnClosing() {
    // Hides the whole popup at once; the characters and the panel have already left the screen
    // when CompleteDialog closes it.
    GetCanvasGroup().SetAlpha(0);
    return {};
}

Task<> DialogPopup::OnClosed() {
    ResetView();
    Util::CallOnce(onCompleted);
    return {};
}

// Runs before opening and after closing, so a reused popup shows nothing of the last dialog. The
// panel is left with no width because Begin widens it from there.
void DialogPopup::ResetView() {
    CancelTap();
    currentOrder = 0;
    characterImages.clear();
    characterPanel->SetActive(false);
    nextButton->SetActive(false);
    storyText->SetText({});
    storyPanel->SetLocalScale({0, 1, 1});
    leftCharacter->ResetCharacter();
    rightCharacter->ResetCharacter();
}

Task<> DialogPopup::LoadImages() {
    // A set over both sides loads a sprite once, however many lines use it. The empty name stands
    // for nobody and is dropped.
    std::set<std::string> names(script.Model().leftCharacter.begin(), script.Model().leftCharacter.end());
    names.insert(script.Model().rightCharacter.begin(), script.Model().rightCharacter.end());
    names.erase(std::string());
    for (const std::string& name : names) {
        // A picture that fails to load is logged and left out, so the dialog still plays, with
        // nobody standing in that place.
        try {
            const SpritePtr sprite =
                co_await assetLoader->LoadSprite(Util::Constants::AtlasConstants::GetCharacterAtlas(name), name);
            characterImages[name] = sprite;
        } catch (...) {
            PelvantoLogger::LogException(std::current_exception());
        }
    }
}

Task<> DialogPopup::Begin() {
    Tweens::ScaleX(*storyPanel, 1, FrontAnimationTime).OwnedBy(WhileOpen());
    co_await SetImages();
    co_await ScaleCharacters();
    StartLine();
}

Task<> DialogPopup::SetImages() {
    // Indexing the map yields a null sprite for an empty name or a failed load, and
    // ChangeCharacter takes that as nobody. Both tasks are started before either is awaited, so
    // the two sides move together.
    const Task<> left = leftCharacter->ChangeCharacter(characterImages[script.LeftCharacter(currentOrder)]);
    const Task<> right = rightCharacter->ChangeCharacter(characterImages[script.RightCharacter(currentOrder)]);
    left.OwnedBy(WhileOpen());
    right.OwnedBy(WhileOpen());
    return WhenAll(left, right);
}

Task<> DialogPopup::ScaleCharacters() {
    leftCharacter->SetSpeaking(script.IsLeft(currentOrder));
    // One side speaks and the other listens. Both tweens last equally long, so waiting for the
    // right one covers the left one too.
    return rightCharacter->SetSpeaking(!script.IsLeft(currentOrder)).AsTask();
}

// Comes after the characters have settled. The button is shown while the text is still being
// typed, so that a tap can complete the line.
void DialogPopup::StartLine() {
    typewriter = TypewriterEffect(script.Text(currentOrder, languageController->LanguageCode()));
    typewriter.OwnedBy(WhileOpen());
    SetFront();
    nextButton->SetActive(true);
    ShowTap();
}

/// The whole line is laid out first, so that no word jumps to the next row as it grows.
Task<> DialogPopup::TypewriterEffect(std::string text) {
    storyText->SetText(text);
    int typed = 0;
    // Counts whole UTF-8 characters, not bytes, to match the label's count of visible characters:
    // "é!" has three bytes but takes two steps. At 0.05 seconds a step, 40 characters take about 2
    // seconds.
    for (std::string_view rest = text; !rest.empty(); Utf8::Take(rest)) {
        storyText->SetMaxVisibleCharacters(++typed);
        co_await Delay(TypewriterDelayTime);
    }
}

void DialogPopup::SetFront() {
    const bool isLeft = script.IsLeft(currentOrder);
    // The name panel is anchored to the speaker's lower corner, x = 0 on the left and 1 on the
    // right, so the offset changes sign to point inwards: 560 or -560.
    const Vec2 corner(isLeft ? 0 : 1, 0);
    const std::string speaker = script.SpeakerTag(currentOrder);
    characterTitle->SetTag(speaker);
    characterPanel->SetAnchors(corner, corner);
    characterPanel->SetAnchoredX(isLeft ? CharacterPanelPosX : -CharacterPanelPosX);
    // A line without a speaker shows no name panel.
    characterPanel->SetActive(!speaker.empty());
}

void DialogPopup::ShowTap() {
    if (remoteConfigManager->RemoteConfig().continueDelay) {
        // The hint waits in pendingTap rather than WhileOpen, because a tap has to cancel it while
        // the popup stays open.
        After(pendingTap, ContinueDelayTime, Clock::Real, [this] { tapToContinueText->SetActive(true); });
    } else {
        tapToContinueText->SetActive(true);
    }
}

void DialogPopup::CancelTap() {
    // Dropping the pending callback first keeps a late one from showing the hint again during the
    // change of lines.
    pendingTap.Reset();
    tapToContinueText->SetActive(false);
}

void DialogPopup::ClickStory() {
    if (!typewriter.IsDone()) {
        typewriter.Stop();
        // Stopping the typewriter leaves the label cut off at the last typed character, so the
        // limit is lifted by hand.
        storyText->SetMaxVisibleCharacters(Label::AllCharacters);
        return;
    }
    // Stays hidden until StartLine, while the characters change.
    nextButton->SetActive(false);
    CancelTap();
    EventFields fields = ProgressionFields();
    fields.Set(AnalyticEvents::Progression5, std::to_string(currentOrder));
    // The exchange hands back the previous mark and stores the present one, so each line is timed
    // from the tap before it. Opening at 10 s with taps at 12.5 and 16 s gives 2500 and 3500.
    fields.Set(AnalyticEvents::Time, MillisecondsSince(std::exchange(prevTime, RealTime())));
    analyticsManager->LogEvent(AnalyticEvents::DialogStepRead, fields);
    (++currentOrder < script.Model().count ? NextLine() : CompleteDialog()).OwnedBy(WhileOpen());
}

Task<> DialogPopup::NextLine() {
    // Typing waits for both the pictures and the change of speaker.
    co_await WhenAll(SetImages(), ScaleCharacters());
    StartLine();
}

Task<> DialogPopup::CompleteDialog() {
    storyText->SetText({});
    characterPanel->SetActive(false);
    EventFields fields = ProgressionFields();
    // Measured from the opening, unlike the step events, which measure from the previous tap.
    fields.Set(AnalyticEvents::Time, MillisecondsSince(openTime));
    analyticsManager->LogEvent(AnalyticEvents::DialogRead, fields);

    Tweens::ScaleX(*storyPanel, 0, FrontAnimationTime).OwnedBy(WhileOpen());
    leftCharacter->SlideOut();
    // Both sides slide out in the same time, so waiting for the right one lets the left one finish
    // before the popup closes.
    co_await rightCharacter->SlideOut();
    ClosePopup();
}

// The part shared by the step and completion events; each caller adds its own time, and the step
// event also its line index.
EventFields DialogPopup::ProgressionFields() const {
    const DialogType type = script.Model().dialogType;
    return {{AnalyticEvents::Progression0, std::to_string(progressions[0])},
            {AnalyticEvents::Progression1, std::to_string(progressions[1])},
            {AnalyticEvents::Progression2, std::to_string(progressions[2])},
            {AnalyticEvents::Progression3, CategoryOf(type)},
            {AnalyticEvents::Progression4, EnumName(type)}};
}

} // namespace Com::Pelvanto::Nyra::PopupSystem
