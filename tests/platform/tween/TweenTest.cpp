/*
 * Runs tweens on nodes for a set number of frames or seconds and checks where the values stand
 * midway and at the end. The fixture's loop moves time on, so nothing changes between two runs.
 * Destroying the node, cancelling the wait and completing by hand are three ways to end a tween
 * early, and they differ in what the waiting task and the callbacks get to see.
 */
#include "platform/tween/Curve.h"
#include "platform/tween/Tweens.h"
#include "support/WorldTest.h"

namespace Platform {
namespace {

using TweenTest = Testing::WorldTest;

TEST_F(TweenTest, EveryEaseRunsWithoutAJumpFromZeroToOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            // Neighbouring samples are a thousandth apart, so a limit of 0.02 allows a slope of 20
            // but no jump.
            ASSERT_NEAR(Evaluate(ease, step / 1000.0F), Evaluate(ease, (step + 1) / 1000.0F), 0.02) << EnumName(ease);
        }
    }
    const Curve hill{{0, 0}, {0.1F, 1}, {1, 1.1F}, {2, 0}};
    EXPECT_FLOAT_EQ(hill.Evaluate(0.1F), 1);
    // The steep rise up to 0.1 must not carry a smoothed curve above the next key, whose value is
    // 1.1.
    EXPECT_LE(hill.Evaluate(0.7F), 1.1F);
}

TEST_F(TweenTest, NodeDestroyedInMidTweenEndsItWithoutCompleting) {
    Node& node = world.Scene().AddChild("a");
    bool completed = false;
    const Task<> wait = Tweens::Scale(node, 2, 1).OnComplete(*this, [&] { completed = true; }).AsTask();
    RunFrames(5);
    node.Destroy();
    RunFrames(2);
    // Destroying the node ends the wait as a success and not as an error, though the completion
    // callback stays silent.
    EXPECT_TRUE(wait.IsSucceeded());
    // Runs past the moment at which the tween would have completed, in case the callback were
    // merely late.
    RunFor(1);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, CancellingTheWaitKillsTheTween) {
    Node& node = world.Scene().AddChild("a");
    const CancellationSource source;
    const Task<> wait = Tweens::AnchorMoveX(node, 60, 1).SetEase(Ease::Linear).AsTask(source.Token());
    RunFrames(10);
    source.Cancel();
    EXPECT_THROW(Await(wait), OperationCancelled);
    // Ten frames of a sixtieth of a second cover a sixth of the way, 60 / 6 = 10. The node stays
    // there and does not jump to the end.
    EXPECT_NEAR(node.LocalPosition().x, 10, 0.01);
}

TEST_F(TweenTest, SequenceChainsJoinsLoopsAndIgnoresTheTimeScaleWhenUnscaled) {
    Node& node = world.Scene().AddChild("a");
    int calls = 0;
    // Scaled time stands still from here, so any movement below comes from Unscaled.
    loop.SetTimeScale(0);
    const Tween sequence = Sequence(*this)
                               .AppendCallback([&] { ++calls; })
                               .Append(Tweens::AnchorMoveX(node, 10, 1))
                               .Append(Tweens::AnchorMoveX(node, 30, 1).SetEase(Ease::Linear))
                               .Join(Tweens::Scale(node, 3, 0.5F))
                               .SetLoops(2)
                               .Unscaled();
    RunFor(1.5);
    // One cycle lasts 2 seconds. At 1.5 the second move is half done, 10 + 20 / 2 = 20, and the
    // joined scale, which began along with it at 1, has just ended.
    EXPECT_NEAR(node.LocalPosition().x, 20, 0.01);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 3);
    RunFor(1);
    // At 2.5 the second cycle is half a second old and has begun again from the first values. The
    // default ease has covered 1 - 0.5 * 0.5 = 0.75 of the way to 10.
    EXPECT_NEAR(node.LocalPosition().x, 7.5, 0.01);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
    sequence.Complete();
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 30);
    // Each cycle made its call when it began, and completing adds no third one.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Tweens::IsTweening(node));
}

TEST_F(TweenTest, PathsArriveAndShakesAndYoyosReturn) {
    Node& node = world.Scene().AddChild("a");
    Tweens::LocalPath(node, {{1, 5, 0}, {8, 2, 0}}, 1);
    Tweens::ShakeRotation(node, 1, {.strength = 30});
    // Two loops of half a second go up to 2 and back to 1, so this ends together with the path and
    // the shake.
    Tweens::Scale(node, 2, 0.5F).SetLoops(2, LoopType::Yoyo);
    RunFor(0.5);
    EXPECT_NE(node.LocalRotation(), 0);
    RunFor(0.5);
    // The comparison is exact, so the last step must set the end value itself and not a sum of
    // small steps.
    EXPECT_EQ(node.LocalPosition(), Vec3(8, 2, 0));
    EXPECT_EQ(node.LocalRotation(), 0);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
}

} // namespace
} // namespace Platform
