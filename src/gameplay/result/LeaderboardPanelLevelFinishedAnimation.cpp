/*
 * Pops the leaderboard panel in from nothing, with a sound on the way. Tween and FinalView end in
 * the same state, active, upright and at finalScale, so a caller can cut Tween short and call
 * FinalView instead.
 */
#include "gameplay/result/LeaderboardPanelLevelFinishedAnimation.h"

#include "gameplay/result/PanelSound.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr float MoveTweenTime = 0.2F;
constexpr Vec3 EdgeOn{0, 90, 0};

} // namespace

NYRA_COMPONENT(LeaderboardPanelLevelFinishedAnimation)

void LeaderboardPanelLevelFinishedAnimation::Describe(Fields& fields) {
    fields.Optional("finalScale", finalScale);
}

void LeaderboardPanelLevelFinishedAnimation::Inject(Container& services) {
    services.Fill(soundController);
}

Task<> LeaderboardPanelLevelFinishedAnimation::Tween(CancellationToken token) {
    // For one frame it stands edge-on, so that the list is laid out unseen.
    FinalView();
    // A flat panel turned 90 degrees about its y axis shows no width, yet it stays active and can
    // be laid out.
    GetNode().SetLocalAngles(EdgeOn);
    co_await Yield(Phase::LastPostLateUpdate, token);

    GetNode().SetLocalAngles({});
    GetNode().SetLocalScale(0);
    co_await WhenAll(PlayPanelSound(*soundController, token),
                     Tweens::Scale(GetNode(), finalScale, MoveTweenTime).AsTask(token));
}

// Sets both angle and scale, since a cancelled Tween may have left the panel edge-on or partly
// grown.
void LeaderboardPanelLevelFinishedAnimation::FinalView() {
    GetNode().SetLocalAngles({});
    GetNode().SetLocalScale(finalScale);
    SetActive(true);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
