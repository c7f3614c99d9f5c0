/*
 * Plays one visit of a deer: run out, idle, drink, idle and run back. The three poses take 3 + 4 +
 * 3 = 10 seconds, and the two runs depend on distance and speed.
 */
#include "home/map/ambient/DeerAnimation.h"

#include "platform/async/Finally.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::Map {

namespace {

constexpr double IdleSeconds = 3;
constexpr double DrinkSeconds = 4;

} // namespace

NYRA_COMPONENT(DeerAnimation)

void DeerAnimationData::Describe(Fields& fields) {
    fields.Required("from", from);
    fields.Required("to", to);
    fields.Optional("showWater", showWater);
    fields.Optional("waterRotation", waterRotation);
    fields.Optional("waterPosition", waterPosition);
}

void DeerAnimation::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("water", water);
    fields.Required("speed", speed);
}

Task<> DeerAnimation::Animate(DeerAnimationData path, Lifetime& run) {
    // Set up before the deer is shown, so leaving the coroutine hides it and puts it back at the
    // start. The reference to path holds, since a coroutine's parameters outlive its locals.
    const Finally hidden([this, &path] {
        SetActive(false);
        GetNode().SetLocalPosition(path.from);
    });
    SetActive(true);
    // The cleanup above doesn't touch the water, so each visit starts by hiding it.
    water->SetActive(false);
    water->SetLocalPosition(path.waterPosition);
    water->SetLocalRotation(path.waterRotation);
    GetNode().SetLocalPosition(path.from);

    const bool towardsRight = path.to.x > path.from.x;
    co_await RunTo(path.to, towardsRight, run);
    co_await Pose("Idle", IdleSeconds, run);
    water->SetActive(path.showWater);
    co_await Pose("Drink", DrinkSeconds, run);
    water->SetActive(false);
    co_await Pose("Idle", IdleSeconds, run);
    co_await RunTo(path.from, !towardsRight, run);
}

Task<> DeerAnimation::RunTo(Vec2 place, bool towardsRight, Lifetime& run) {
    // The art faces right, so a negative x scale mirrors it for running left.
    animator->GetNode().SetLocalScale({towardsRight ? 1 : -1, 1, 1});
    animator->Play("Run");
    // From (0, 0) to (3, 4) is 5 units, which takes 2.5 seconds at speed 2.
    const float seconds = glm::distance(place, Vec2(GetNode().LocalPosition())) / speed;
    co_await Tweens::LocalMove(GetNode(), Vec3(place, 0), seconds).OwnedBy(run);
}

Task<> DeerAnimation::Pose(std::string state, double seconds, Lifetime& /*run*/) {
    animator->Play(state);
    co_await Delay(seconds);
}

} // namespace Com::Pelvanto::Nyra::Map
