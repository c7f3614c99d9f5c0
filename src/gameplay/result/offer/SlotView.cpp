/*
 * Spins a column of cells downwards and stops with cell 0 in the window. Tween deals random
 * candidates, Spin moves the cells in three phases, and Arrange sets the resting layout. The prize
 * is whatever cell 0 was last dealt, so GetReward is final only once Tween has ended. Icons load
 * on the side, and a cell's image stays disabled until its icon is there.
 */
#include "gameplay/result/offer/SlotView.h"

#include "content/assets/IAssetLoader.h"
#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "economy/currency/CurrencyExtensions.h"
#include "economy/views/CurrencyIcon.h"
#include "platform/async/Finally.h"
#include "platform/async/Wait.h"
#include "platform/inject/Container.h"
#include "platform/math/Random.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"

namespace Com::Pelvanto::Nyra::Gameplay {

using namespace Economy;

namespace {

constexpr float TotalSpeed = 1500;
constexpr float TotalTime = 1.5F;
/// The share by which the speed and the time of a spin vary.
constexpr float Variation = 0.2F;
constexpr float LowerSpeed = 500;
/// The reel slows down during this last part of its time.
constexpr float ConstantSpeedTime = 0.5F;
/// A cell this little below the window still counts as in it.
constexpr float Overshoot = 1;

} // namespace

NYRA_COMPONENT(SlotView)

void SlotItem::Describe(Fields& fields) {
    fields.Required("image", image);
    fields.Required("rt", rt);
}

void SlotView::Describe(Fields& fields) {
    fields.Optional("size", size);
    fields.Required("items", items);
    fields.Required("window", window);
}

void SlotView::Inject(Container& services) {
    services.Fill(assetLoader, soundController);
}

void SlotView::Initialize(const std::vector<RewardItem>& rewards) {
    possibleItems = rewards;
    std::erase_if(possibleItems,
                  [](const RewardItem& item) { return IsBox(item.currency) || IsCollectable(item.currency); });
    LoadSprites().Forget();
}

Task<> SlotView::Tween(CancellationToken token) {
    for (SlotItem& item : items) {
        Deal(item);
    }
    if (possibleItems.size() > 1) {
        Arrange(true);
        co_await Spin(token);
    }
    Arrange(false);
}

Task<> SlotView::LoadSprites() {
    // Iterates over a copy, because Initialize may replace possibleItems while an icon is awaited.
    for (const RewardItem& candidate : std::vector(possibleItems)) {
        sprites[candidate.currency] = co_await LoadCurrencyIcon(*assetLoader, candidate.currency);
    }
    for (const SlotItem& item : items) {
        ShowSprite(item);
    }
}

Task<> SlotView::Spin(CancellationToken token) {
    const auto whirr = co_await soundController->PlayAndGetSource(SoundSystem::Sounds::Slot, token);
    // Runs on cancellation too, so a closed popup does not leave the reel's sound on.
    const Finally silence([whirr] { whirr.Stop(); });
    const FrameLoop& loop = FrameLoop::Get();

    // The speed falls between 1200 and 1800 units a second, the time between 1.5 and 1.8 seconds.
    float speed = Random::Get().Range(TotalSpeed * (1 - Variation), TotalSpeed * (1 + Variation));
    float time = Random::Get().Range(TotalTime, TotalTime * (1 + Variation));
    while (speed > LowerSpeed) {
        co_await NextFrame(token);
        Turn(speed * loop.DeltaTime());
        time -= loop.DeltaTime();
        // The factor is 1 until half a second is left, so the speed holds; at 0.25 s left, 1500
        // becomes 500 + 1000 * 0.5 = 1000. Each frame applies it to the speed already reduced.
        // Once the time is up it is 0, which makes the speed exactly LowerSpeed and ends the loop.
        speed = LowerSpeed + (speed - LowerSpeed) * Clamp01(time / ConstantSpeedTime);
    }
    // If cell 0 has passed the window, it goes on down until Turn wraps it to the top with a fresh
    // candidate.
    while (FinalItemHeight() < -Overshoot) {
        co_await NextFrame(token);
        Turn(LowerSpeed * loop.DeltaTime());
    }
    while (FinalItemHeight() > 0) {
        co_await NextFrame(token);
        // Shift does not wrap or deal, and min cuts the last step to the distance left, so cell 0
        // stops at 0 and not past it.
        Shift(std::min(FinalItemHeight(), LowerSpeed * loop.DeltaTime()));
    }
}

void SlotView::Turn(float distance) {
    Shift(distance);
    for (SlotItem& item : items) {
        if (const float height = item.rt->AnchoredPosition().y; height < -size) {
            // Moves the cell up by the whole column, which keeps the spacing: with four cells of
            // 180, a height of -190 becomes 530.
            item.rt->SetAnchoredPosition({0, height + size * static_cast<float>(items.size())});
            Deal(item);
        }
    }
}

void SlotView::Shift(float distance) {
    for (const SlotItem& item : items) {
        item.rt->SetAnchoredPosition(item.rt->AnchoredPosition() - Vec2(0, distance));
    }
}

void SlotView::Deal(SlotItem& item) {
    item.rewardItem = Random::Get().Pick(possibleItems);
    ShowSprite(item);
}

void SlotView::ShowSprite(const SlotItem& item) const {
    const auto sprite = sprites.find(item.rewardItem.currency);
    item.image->SetEnabled(sprite != sprites.end());
    if (sprite != sprites.end()) {
        item.image->SetSprite(sprite->second);
    }
}

void SlotView::Arrange(bool spinning) {
    window->SetEnabled(spinning);
    for (size_t index = 0; index < items.size(); ++index) {
        // Cells stack upwards from 0, so 0, 180, 360 and so on for the default size. At rest this
        // also removes an overshoot of up to 1 unit.
        items[index].rt->SetAnchoredPosition({0, size * static_cast<float>(index)});
        items[index].image->SetActive(spinning || index == 0);
    }
}

float SlotView::FinalItemHeight() const {
    return GetReward().rt->AnchoredPosition().y;
}

} // namespace Com::Pelvanto::Nyra::Gameplay
