/*
 * Shows one reward of a finished level: its panel fades in, the number counts up, and a badge
 * marks a repeat. Initialize sets the totals, Tween plays them, and FinalView jumps to the same
 * end after a skip. BonusReward comes later, once the offer's video has paid, and adds to
 * finalReward. Counting goes through TweenAmount, and the pulse member runs alongside when the
 * number grows from an earlier total.
 */
#include "gameplay/result/rewards/BaseRewardItemView.h"

#include "content/assets/IAssetLoader.h"
#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "content/language/ILanguageController.h"
#include "content/language/NumberExtension.h"
#include "core/flow/GameManager.h"
#include "core/util/AtlasConstants.h"
#include "core/util/Raise.h"
#include "economy/currency/CurrencyExtensions.h"
#include "gameplay/scoring/LevelCompleteStatus.h"
#include "platform/async/Finally.h"
#include "platform/async/Wait.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

// With these times a plain reward takes 0.3 + 0.4 = 0.7 s, and a doubled one another 0.3 + 0.2 +
// 0.2 + 0.4 = 1.1 s.
constexpr float ColorTweenTime = 0.3F;
constexpr float AmountTweenTime = 0.4F;
constexpr float DoubleRewardTextTweenTime = 0.2F;
constexpr double PauseBeforeBadge = 0.3;
constexpr double PauseAfterBadge = 0.2;
constexpr float BadgeStartScale = 1.8F;
constexpr float PulseScale = 1.3F;
constexpr double PauseBeforeFlight = 0.05;
constexpr float FlightTime = 0.3F;
constexpr float FlightEndScale = 0.925F;

} // namespace

NYRA_COMPONENT(BaseRewardItemView)

void BaseRewardItemView::Describe(Fields& fields) {
    fields.Required("rewardText", rewardText);
    fields.Required("badgeText", badgeText);
    fields.Required("x2Text", x2Text);
    fields.Optional("x2TextScale", x2TextScale);
    fields.Optional("rewardTextColor", rewardTextColor);
    fields.Optional("doubleRewardTextColor", doubleRewardTextColor);
    fields.Required("panel", panel);
    fields.Required("icon", icon);
}

void BaseRewardItemView::Inject(Container& services) {
    services.Fill(assetLoader, soundController, languageController, gameManager);
}

void BaseRewardItemView::Initialize(Economy::RewardItem reward, const LevelCompleteStatus& status) {
    rewardItem = reward;
    timesGiven = 1 + Repeats(status);
    finalReward = reward.amount * static_cast<float>(timesGiven);
    panel->SetActive(false);
    x2Text->SetActive(false);
    SetAmount(0);
    SetActive(true);
}

void BaseRewardItemView::Hide() {
    // Tween reads the reward through value(), so a hidden view must go through Initialize before
    // it plays again.
    rewardItem.reset();
    SetActive(false);
}

Task<> BaseRewardItemView::Tween(CancellationToken token) {
    panel->SetAlpha(0);
    panel->SetActive(true);
    co_await Tweens::Fade(*panel, 1, ColorTweenTime).AsTask(token);
    // Counts only to the single amount; the loop adds the repeats, so 50 given twice goes from 0
    // to 50, and then under an x2 badge from 50 to 100.
    co_await TweenAmount(0, rewardItem.value().amount, token);
    for (int times = 2; times <= timesGiven; ++times) {
        co_await Delay(PauseBeforeBadge, Clock::Scaled, token);
        co_await DoubleTween(times, token);
    }
}

void BaseRewardItemView::FinalView() {
    panel->SetAlpha(1);
    panel->SetActive(true);
    // A skip can leave the text tinted and enlarged, since a cancelled PulseAmount does not reach
    // its own reset.
    StopDoubleAnimation();
    if (timesGiven > 1) {
        ShowBadge(timesGiven, x2TextScale, 1);
    }
    SetAmount(finalReward);
}

Task<> BaseRewardItemView::BonusReward(float amount, Economy::Debt debt, Ref<Image> image) {
    // Held until the coroutine ends, so clicks stay blocked through the flight and the count, and
    // are freed on an exception too.
    const Finally blocked = Util::Raise(gameManager->BlockAllClick());
    co_await Delay(PauseBeforeFlight);
    co_await FlyHere(image);
    debt.Settle();
    // With 100 on show and a bonus of 50, before is 100 and finalReward becomes 150. The total is
    // stored before the count, so FinalView would show it too.
    const float before = std::exchange(finalReward, finalReward + amount);
    co_await PulseAmount(before, finalReward, {});
}

int BaseRewardItemView::Repeats(const LevelCompleteStatus& status) const {
    // Boxes are left out of the doubling.
    return status.isDoubleGain && !Economy::IsBox(Currency()) ? 1 : 0;
}

Task<> BaseRewardItemView::LoadIcon(std::string name) {
    icon->SetSprite(co_await assetLoader->LoadSprite(Util::Constants::AtlasConstants::Common, name));
}

Task<> BaseRewardItemView::DoubleTween(int times, CancellationToken token) {
    const float amount = rewardItem.value().amount;
    ShowBadge(times, BadgeStartScale, 0);
    co_await Sequence(*this)
        .Append(Tweens::Fade(*x2Text, 1, DoubleRewardTextTweenTime))
        .Join(Tweens::Scale(x2Text->GetNode(), x2TextScale, DoubleRewardTextTweenTime))
        .AsTask(token);
    co_await Delay(PauseAfterBadge, Clock::Scaled, token);
    co_await PulseAmount(amount * static_cast<float>(times - 1), amount * static_cast<float>(times), token);
}

Task<> BaseRewardItemView::FlyHere(Ref<Image> image) {
    Node& flyer = image->GetNode();
    co_await Sequence(*this)
        .Append(Tweens::Move(flyer, icon->GetNode().Position(), FlightTime))
        .Join(Tweens::Scale(flyer, FlightEndScale, FlightTime));
    // The image is on loan from the reel, which sets no scale itself, so without this its next
    // spin would show the icon at 0.925.
    flyer.SetLocalScale(1);
    flyer.SetAnchoredPosition({0, 0});
}

Task<> BaseRewardItemView::PulseAmount(float from, float to, CancellationToken token) {
    PlayDoubleAnimation();
    // The pulse loops forever, and a cancelled count throws past the stop below, so the token has
    // to end it. The handle is copied, so a late cancel does not touch a newer pulse.
    token.OnCancel(*this, [running = pulse] { running.Kill(); });
    co_await TweenAmount(from, to, token);
    StopDoubleAnimation();
}

Task<> BaseRewardItemView::TweenAmount(float from, float to, CancellationToken token) {
    if (const auto sound = SoundSystem::Sounds::GetCurrencySound(Currency())) {
        soundController->PlaySound(*sound, token);
    }
    return Tweens::Number(*this, from, to, AmountTweenTime, [this](float amount) { SetAmount(amount); }).AsTask(token);
}

void BaseRewardItemView::PlayDoubleAnimation() {
    StopDoubleAnimation();
    pulse = Sequence(*this)
                .Append(Tweens::Tint(*rewardText, doubleRewardTextColor, DoubleRewardTextTweenTime))
                .Join(Tweens::Scale(rewardText->GetNode(), PulseScale, DoubleRewardTextTweenTime))
                .SetLoops(Platform::Tween::Forever, LoopType::Yoyo);
}

void BaseRewardItemView::StopDoubleAnimation() {
    // Killed first, or the running loop would write over the colour and scale set here.
    pulse.Kill();
    rewardText->SetColor(rewardTextColor);
    rewardText->GetNode().SetLocalScale(1);
}

// FinalView passes the end scale and full alpha, DoubleTween the start values that it then
// animates.
void BaseRewardItemView::ShowBadge(int times, float scale, float alpha) {
    badgeText->SetText("x" + std::to_string(times));
    x2Text->GetNode().SetLocalScale(scale);
    x2Text->SetAlpha(alpha);
    x2Text->SetActive(true);
}

void BaseRewardItemView::SetAmount(float amount) {
    rewardText->SetText(LanguageSystem::NumberExtension::FormatFloatShortened(amount, *languageController, 0));
}

} // namespace Com::Pelvanto::Nyra::Gameplay
