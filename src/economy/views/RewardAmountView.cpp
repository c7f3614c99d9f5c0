/*
 * Shows one reward as an icon with an optional amount and name. SetDefault must come first: it
 * stores the reward, starts loading the icon and hides the icon and captions. After it, either
 * Animate flies the icon in and counts the amount up, or SetFinalAmount shows the end state at
 * once. The icon has two switches: it is enabled when its picture has loaded and active when its
 * turn has come, so both must be on before it is seen.
 */
#include "economy/views/RewardAmountView.h"

#include "content/assets/IAssetLoader.h"
#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "content/language/ILanguageController.h"
#include "content/language/LanguageBase.h"
#include "content/language/NumberExtension.h"
#include "core/util/TimeUtility.h"
#include "economy/currency/CurrencyConstants.h"
#include "economy/currency/CurrencyExtensions.h"
#include "economy/views/CurrencyIcon.h"
#include "platform/async/Wait.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::Economy {

namespace {

constexpr float MoveTweenTime = 0.3F;
constexpr float TextTweenTime = 0.2F;
constexpr float DurationTweenTime = 0.5F;
/// The icon rises most of the way before it swings into place.
constexpr Vec3 Bend{0.2F, 0.6F, 0};

} // namespace

NYRA_COMPONENT(RewardAmountView)

bool IsDuration(const RewardItem& reward) {
    // A booster's amount does double duty: up to and including MaxBoosterCount it is a count,
    // above that a time.
    return IsModifier(reward.currency) ||
           (IsBooster(reward.currency) && reward.amount > CurrencyConstants::MaxBoosterCount);
}

// The reward decides the format, not the running amount, so a count-up towards a time is written
// as a time from 0 on.
std::string FormatAmount(const RewardItem& reward, float amount,
                         const Revizidur::LanguageSystem::ILanguageController& language) {
    return IsDuration(reward) ? Util::TimeUtility::StringifyTime(amount)
                              : LanguageSystem::NumberExtension::FormatFloatShortened(amount, language, 0);
}

void RewardAmountView::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Optional("amountText", amountText);
    fields.Required("infinite", infinite);
    fields.Optional("nameLabel", nameLabel);
}

void RewardAmountView::Inject(Container& services) {
    services.Fill(assetLoader, languageController, soundController);
}

void RewardAmountView::SetDefault(RewardItem newReward) {
    // Ends the previous icon load, which could otherwise finish late and put the old picture over
    // the new one.
    showing.Reset();
    reward = newReward;
    LoadIcon().OwnedBy(showing);
    icon->SetActive(false);
    infinite->SetActive(IsBooster(reward.currency) && IsDuration(reward));
    if (nameLabel) {
        nameLabel->SetTag(EnumName(reward.currency));
    }
    ShowCaptions(false);
}

Task<> RewardAmountView::Animate(Vec3 position, float delay, CancellationToken token) {
    if (delay > 0) {
        co_await Delay(delay, Clock::Scaled, token);
    }
    co_await Yield(Phase::LastPostLateUpdate, token);
    co_await AnimateIcon(position, token);
    co_await AnimateAmount(token);
}

void RewardAmountView::SetFinalAmount() {
    Icon().SetLocalPosition(Vec3(0));
    icon->SetActive(true);
    SetAmount(reward.amount);
    ShowCaptions(true);
}

Node& RewardAmountView::Icon() const {
    return icon->GetNode();
}

Task<> RewardAmountView::LoadIcon() {
    // Keeps the previous picture out of sight until the new one is there.
    icon->SetEnabled(false);
    icon->SetSprite(co_await LoadCurrencyIcon(*assetLoader, reward.currency));
    icon->SetEnabled(true);
}

Task<> RewardAmountView::AnimateIcon(Vec3 position, CancellationToken token) {
    Icon().SetPosition(position);
    icon->SetActive(true);
    // Read back in local space, where the resting place is 0. From (10, -100, 0) the path bends at
    // (8, -40, 0).
    const Vec3 start = Icon().LocalPosition();
    return Tweens::LocalPath(Icon(), {start - start * Bend, Vec3(0)}, MoveTweenTime).AsTask(std::move(token));
}

Task<> RewardAmountView::AnimateAmount(CancellationToken token) {
    if (const auto sound = SoundSystem::Sounds::GetCurrencySound(reward.currency)) {
        soundController->PlaySound(*sound, token);
    }
    // Set before the captions appear, so that they do not flash an old amount.
    SetAmount(0);
    ShowCaptions(true);
    const float seconds = IsDuration(reward) ? DurationTweenTime : TextTweenTime;
    return Tweens::Number(*this, 0, reward.amount, seconds, [this](float amount) { SetAmount(amount); }).AsTask(token);
}

void RewardAmountView::ShowCaptions(bool show) const {
    if (amountText) {
        amountText->SetActive(show);
    }
    if (nameLabel) {
        nameLabel->SetActive(show);
    }
}

void RewardAmountView::SetAmount(float amount) {
    if (amountText) {
        amountText->SetText(FormatAmount(reward, amount, *languageController));
    }
}

} // namespace Com::Pelvanto::Nyra::Economy
