/*
 * Runs the popup controller against scripted popups that write down every step they go through.
 * The fixture serves as the asset loader, and a shared Stage decides how long each step takes or
 * whether it fails. Tests compare what the controller has on its stack with what is really shown
 * in the world, first in set scenes and finally in long random sequences.
 */
#include "ui/popups/PopupController.h"

#include "content/assets/IAssetLoader.h"
#include "support/WorldTest.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupConfig.h"
#include "ui/popups/queue/PopupQueueExtension.h"

namespace Revizidur::PopupSystem {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// How the popups of a test behave, and what they went through.
struct Stage {
    // Called for each step after it is noted in steps. Tests replace it to change how long steps
    // take or to make them fail; by default a step lasts one frame.
    std::function<Task<>(std::string step)> perform = [](const std::string&) { return NextFrame(); };
    std::vector<std::string> steps;
};

class ScriptedPopup final : public BasePopup, public IAnimatedPopup {
public:
    void Describe(Fields& fields) override {
        BasePopup::Describe(fields);
        fields.Required("key", key);
    }

    void Inject(Container& services) override {
        // The base class needs its own services as well. The stage is the fixture's, so a new
        // perform also reaches popups that already exist.
        BasePopup::Inject(services);
        services.Fill(stage);
    }

    std::string PopupKey() const override { return key; }
    Task<> OnOpening(PopupArgs) override { return Step("opening"); }
    Task<> OnOpened(PopupArgs) override { return Step("opened"); }
    Task<> PlayOpenAnimation() override { return Step("in"); }
    Task<> PlayCloseAnimation() override { return Step("out"); }
    Task<> OnClosing() override { return Step("closing"); }
    Task<> OnClosed() override { return Step("closed"); }
    Task<> OnRefocus(PopupArgs, Ref<IPopup>) override { return Step("refocus"); }

private:
    Task<> Step(std::string_view name) {
        // Noted before it is performed, so a step that fails is listed too. perform takes its own
        // copy of the text, since a later emplace_back may move the strings.
        return stage->perform(stage->steps.emplace_back(fmt::format("{} {}", key, name)));
    }

    std::string key;
    Service<Stage> stage;
};
NYRA_COMPONENT(ScriptedPopup)

Task<> Fail() {
    // The wait makes the step fail while the controller is waiting for it rather than at the call.
    co_await NextFrame();
    throw std::runtime_error("broken");
}

/// Serves a popup under every key but "Missing".
class PopupControllerTest : public Testing::WorldTest, public AssetSystem::IAssetLoader {
protected:
    PopupControllerTest() {
        services.BindInstance(stage);
        services.BindInstance<IAssetLoader>(*this);
        services.Bind<PopupController, IPopupController>();
    }

    IPopupController& Popups() { return services.Get<IPopupController>(); }
    void Queue(const char* key, int priority = 0) {
        PopupQueueExtension::AddPopupToOpenQueue(Popups(), key, {}, priority).Forget();
    }

    // The controller's own view, from the bottom popup to the top one; covered popups are
    // included.
    std::vector<std::string> Stack() {
        std::vector<std::string> keys;
        std::ranges::transform(Popups().Popups(), std::back_inserter(keys),
                               [](auto& popup) { return popup->PopupKey(); });
        return keys;
    }

    // What the player would see: of the stacked popups only the top one is expected here.
    std::vector<std::string> Shown() const {
        std::vector<std::string> keys;
        std::ranges::transform(world.FindAll<IPopup>(), std::back_inserter(keys), &IPopup::PopupKey);
        return keys;
    }

    // The name is the key and the step together, such as "B in". A name that matches no step makes
    // every step succeed.
    void FailAt(const std::string& failing) {
        stage.perform = [failing](const std::string& step) { return step == failing ? Fail() : NextFrame(); };
    }

    Stage stage;

private:
    Task<AssetHandle> Load(std::string key, const AssetKind*, CancellationToken) override {
        // Loading takes a frame, so other calls can arrive while a popup is still on its way.
        co_await NextFrame();
        if (key == "Missing") {
            throw std::runtime_error("no such popup");
        }
        if (key == PopupConfig::Key) {
            co_return std::make_shared<PopupConfig>(AssetKey<Node>{"Canvas"}, "");
        }
        // The canvas is an empty node. A popup is served inactive, with its key written into the
        // component that PopupKey answers from.
        co_return Read(key == "Canvas" ? "{}"
                                       : fmt::format(R"({{"active": false, "ScriptedPopup": {{"key": "{}"}}}})", key));
    }

    Task<bool> HasAssetWithKey(std::string, CancellationToken) override { co_return true; }
    Task<std::vector<AssetHandle>> LoadAll(std::string, const AssetKind*, CancellationToken) override { co_return {}; }
    void Unload(const std::string&, const AssetKind&) override {}
};

TEST_F(PopupControllerTest, StacksCullsRefocusesAndReusesInstances) {
    Await(Popups().OpenTopAsync("A"));
    const Ref<IPopup> first = Await(Popups().OpenTopAsync("B"))->activePopup;
    EXPECT_THAT(Shown(), ElementsAre("B"));
    const auto closed = Await(Popups().CloseAsync());
    // After a close, previousPopup is the popup that has just gone, not the one below it.
    EXPECT_EQ(closed->previousPopup, first);
    EXPECT_THAT(Shown(), ElementsAre("A"));
    // A gets no step when B covers it, only a refocus once B has closed.
    EXPECT_THAT(stage.steps, ElementsAre("A opening", "A opened", "A in", "B opening", "B opened", "B in", "B out",
                                         "B closing", "B closed", "A refocus"));
    // The closed B is taken up again as the same object. Unlike OpenTopAsync, OpenAsync replaces
    // the stack, so A is gone.
    EXPECT_EQ(Await(Popups().OpenAsync("B"))->activePopup, first);
    EXPECT_THAT(Stack(), ElementsAre("B"));
}

TEST_F(PopupControllerTest, OnlyTheAnimationsThatOpenAndCloseAPopupCountAsScriptedWaits) {
    // Each step takes a second of its own; the two animations together take three.
    stage.perform = [](const std::string& step) {
        return Delay(step.ends_with(" in") ? 1 : step.ends_with(" out") ? 2 : 0.5);
    };
    Await(Popups().OpenTopAsync("A"));
    // Opening lasts 0.5 + 0.5 + 1 seconds, of which only the last is animation. Closing adds its
    // animation of 2 and makes 3.
    EXPECT_NEAR(scriptedWaits.Seconds(), 1, 2 * FrameSeconds);
    Await(Popups().CloseAsync());
    EXPECT_NEAR(scriptedWaits.Seconds(), 3, 4 * FrameSeconds);
}

TEST_F(PopupControllerTest, OnlyOneOpensAtATime) {
    Popups().OpenTop("A");
    // A is still opening, so this request comes back empty at once. The true in the next call
    // makes B wait for its turn instead.
    EXPECT_FALSE(Popups().OpenTopAsync("Refused").Result());
    Await(Popups().OpenTopAsync("B", {}, true));
    EXPECT_THAT(Stack(), ElementsAre("A", "B"));
}

TEST_F(PopupControllerTest, APopupClosesItselfAndOnlyOnce) {
    Await(Popups().OpenTopAsync("A"));
    const auto middle = Await(Popups().OpenTopAsync("B"))->activePopup.As<BasePopup>();
    Await(Popups().OpenTopAsync("C"));
    // Closes from the middle of the stack, so C stays on top. The second call finds the popup
    // already closing and must not take another one with it.
    middle->ClosePopup();
    middle->ClosePopup();
    RunFor(1);
    EXPECT_THAT(Stack(), ElementsAre("A", "C"));
    EXPECT_THAT(Shown(), ElementsAre("C"));
    EXPECT_TRUE(middle->WhileOpen().IsEnded());
}

TEST_F(PopupControllerTest, AFailingStepLeavesThePopupBelowInCharge) {
    Await(Popups().OpenTopAsync("A"));
    for (const std::string step : {"B opening", "B opened", "B in", "B out", "B closing", "B closed"}) {
        FailAt(step);
        // Depending on the step, B either never opens or opens and then fails on its way out. A
        // close that fails still has to return a result, and both ways have to end with A
        // refocused.
        if (Await(Popups().OpenTopAsync("B"))) {
            EXPECT_TRUE(Await(Popups().CloseAsync())) << step;
        }
        RunFrames(2);
        EXPECT_THAT(Stack(), ElementsAre("A")) << step;
        EXPECT_THAT(Shown(), ElementsAre("A")) << step;
        EXPECT_EQ(stage.steps.back(), "A refocus") << step;
        // Taking the errors also clears them, so each round counts only its own.
        EXPECT_EQ(TakeErrors().size(), 1U) << step;
    }
}

TEST_F(PopupControllerTest, QueueOpensByPriorityThenAgeAndDropsWhatFails) {
    Await(Popups().OpenTopAsync("Busy"));
    // Lower numbers open first, so 1000 comes after the default of 0. Busy holds the whole queue
    // back until it is closed.
    Queue("Last", 1000);
    Queue("First");
    Queue("Missing");
    Queue("Second");
    // The key is already waiting, and the expected order shows it opening only once.
    Queue("First");
    std::vector<std::string> order;
    while (Popups().HasPopup()) {
        Popups().Close();
        RunFor(1);
        // The last round finds an empty stack and adds nothing. Missing never appears; it leaves
        // the single error checked below.
        std::ranges::copy(Stack(), std::back_inserter(order));
    }
    EXPECT_THAT(order, ElementsAre("First", "Second", "Last"));
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(PopupControllerTest, SceneLoadEmptiesTheQueueAndClosesEverything) {
    // When the scene loads, A is open, B is waiting behind it and StillLoading is on its way; none
    // of them may turn up afterwards.
    Queue("A");
    Queue("B");
    RunFor(1);
    Popups().OpenTop("StillLoading");
    Await(world.LoadScene("Next", Read("{}")));
    RunFor(1);
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(PopupControllerTest, NoSequenceOfMishapsLeavesItStuck) {
    const std::vector<const char*> keys{"A", "B", "C", "Missing"};
    for (int seed = 0; seed < 150; ++seed) {
        // Each round is replayed from its seed, so the seed in a failure message is enough to
        // repeat it.
        random.Seed(seed);
        stage.perform = [this](const std::string&) {
            return random.Range(0, 12) == 0 ? Fail() : DelayFrames(random.Range(0, 4));
        };
        for (int action = 0; action < 25; ++action) {
            switch (random.Range(0, 9)) {
            case 0:
                Popups().Open(random.Pick(keys));
                break;
            case 1:
                Popups().OpenTop(random.Pick(keys));
                break;
            case 2:
                Popups().OpenTopAsync(random.Pick(keys), {}, true).Forget();
                break;
            case 3:
                Queue(random.Pick(keys), random.Range(0, 2));
                break;
            case 4:
                // The key need not be open, so this also tries to close a popup that isn't there.
                Popups().ClosePopupAsync(Popups().GetPopup(random.Pick(keys))).Forget();
                break;
            case 5:
                Popups().Close();
                break;
            case 6:
                Popups().CloseAll();
                break;
            case 7:
                world.LoadScene("Next", Read("{}")).Forget();
                break;
            default:
                RunFrames(10);
            }
            RunFrames(random.Range(0, 4));
        }
        // No step has this name, so from here everything succeeds and the running work can finish
        // before the stack is checked.
        FailAt("nothing");
        RunFor(3);
        const std::vector<std::string> stack = Stack();
        ASSERT_EQ(Shown(), stack.empty() ? stack : std::vector{stack.back()}) << "seed " << seed;

        // Popups still queued from the random part have lower numbers and come first. They are
        // closed one by one until the probe is on top, which proves that the queue still moves.
        Queue("Probe", 9);
        for (RunFor(1); Popups().HasPopup() && !Popups().IsPopupActive("Probe"); RunFor(1)) {
            Popups().Close();
        }
        ASSERT_THAT(Stack(), ElementsAre("Probe")) << "seed " << seed;
        Await(Popups().CloseAsync());
        // Errors are expected from the failures above, so they are dropped before the next seed.
        TakeErrors();
    }
}

} // namespace
} // namespace Revizidur::PopupSystem
