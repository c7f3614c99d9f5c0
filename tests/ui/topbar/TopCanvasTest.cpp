/*
 * Runs the top bar prefab on real balance systems and checks three things: the sliding strip with
 * its stack of layouts, the texts of the counters, and the particles that fly between a counter
 * and a place in the world. SetUp stops game time, so whatever moves here has to move without it.
 * Most checks let the loop run for a set time and then read the nodes by path.
 */
#include "ui/topbar/TopCanvas.h"

#include "economy/balances/GoldSystem.h"
#include "economy/balances/HintSystem.h"
#include "economy/balances/StarSystem.h"
#include "economy/boosters/CurrencyModifierSystem.h"
#include "economy/energy/EnergySystem.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/text/Label.h"
#include "support/ContentTest.h"
#include "support/HeardSounds.h"
#include "support/ServicesTest.h"
#include "ui/popups/PopupController.h"
#include "ui/topbar/TopCanvasLayout.h"
#include "ui/topbar/flights/AddAnimation.h"

using namespace Platform;
using namespace Com::Pelvanto::Nyra;
using namespace Economy;
using namespace TopBar;
using namespace Revizidur::AudioSystem;
using Counters = TopCanvasViewLayout;

namespace {

/// The real top bar over the real balances, with game time stopped.
class TopCanvasTest : public Testing::ContentTest {
protected:
    void SetUp() override {
        store.emplace(ContentPlaces::BesideProgram(dataFolder.Path()), web);
        Testing::InstallOutsideServices(local, services);
        services.BindInstance<Testing::HeardSounds, ISoundController2d>(sounds);
        services.Bind<Revizidur::PopupSystem::PopupController, Revizidur::PopupSystem::IPopupController>();
        services.Bind<GoldSystem>();
        services.Bind<HintSystem>();
        services.Bind<EnergySystem>();
        services.Bind<StarSystem>();
        services.Bind<CurrencyModifierSystem>();
        // All bindings come before Build, and the asset manager is initialised before the prefab
        // is loaded through it.
        services.Build();
        Await(services.Get<Revizidur::AssetSystem::IAssetManager>().Initialize());
        bar = Instantiate(*Await(Assets().LoadPrefab("TopCanvas")), world.Persistent()).Require<TopCanvas>();
        bar->ResetToDefault();
        // Stopped only after the bar exists; the second that follows lets it settle before a test
        // begins.
        loop.SetTimeScale(0);
        RunFor(1);
    }

    Node& At(std::string_view path) { return *Ref<Node>(bar->GetNode().Search(path)); }
    std::string TextOf(std::string_view path) {
        // A label that is off reads as "hidden", so one comparison covers both its text and
        // whether it shows.
        return At(path).IsActive() ? At(path).Require<Label>().Text() : "hidden";
    }
    float StripY() { return At("Strip").AnchoredPosition().y; }

    /// How many particles are in the air.
    size_t Flying() {
        size_t count = 0;
        for (ParticleSystem* system : bar->GetNode().GetAllInChildren<ParticleSystem>()) {
            count += system->Particles().size();
        }
        return count;
    }

    Util::Config::ConfigManager config{folder.Path()};
    LocalServices local{folder.Path()};
    Testing::HeardSounds sounds;
    Ref<TopCanvas> bar;
};

TEST_F(TopCanvasTest, TheStripFollowsTheTopOfItsStack) {
    // Pushed and popped within one frame, so the strip ends where it was and isn't sliding 0.15
    // seconds later.
    bar->PopLayout(bar->PushLayout(Counters::None));
    RunFor(0.15);
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_EQ(StripY(), TopCanvasLayout::VisibleYPosition);

    const LayoutToken hidden = bar->PushLayout(Counters::None);
    RunFor(0.3);
    EXPECT_EQ(StripY(), TopCanvasLayout::HiddenYPosition);
    // The timer hangs below the strip, so the hidden position has to lift that off the screen too.
    EXPECT_GE(Canvas::ScreenRect(At("Energy/Under/Timer")).y, screen.Size().y);

    bar->PushLayout(Counters::Gold | Counters::Star);
    // The token takes its layout out from under the newer one. Popping it a second time must not
    // remove the layout that is now on top.
    bar->PopLayout(hidden);
    bar->PopLayout(hidden);
    RunFor(0.4);
    EXPECT_EQ(StripY(), TopCanvasLayout::VisibleYPosition);
    EXPECT_TRUE(At("Star").IsActive());
    EXPECT_FALSE(At("Energy").IsActive());

    bar->PopLayout(true);
    // One pop more than there are layouts left; the default, with all counters, remains.
    bar->PopLayout(true);
    EXPECT_EQ(bar->CurrentLayout(), Counters::All);
}

TEST_F(TopCanvasTest, WhateverInterruptsASlideTheStripSettlesOnTheTopLayout) {
    for (int round = 0; round < 200; ++round) {
        for (int step = 0; step < 3; ++step) {
            const bool immediately = random.Range(0, 3) == 0;
            if (random.Range(0, 2) == 0) {
                bar->PopLayout(immediately);
            } else {
                // 0 is listed twice and so makes up half the picks.
                bar->PushLayout(static_cast<Counters>(random.Pick(std::vector{0, 0, 2, 31})), immediately);
            }
            // Often too short for a slide to end, so the next push or pop interrupts it midway.
            RunFrames(random.Range(0, 14));
        }
        RunFor(0.5);
        const bool shown = bar->CurrentLayout() != Counters::None;
        ASSERT_FALSE(bar->IsAnimating());
        ASSERT_EQ(StripY(), shown ? TopCanvasLayout::VisibleYPosition : TopCanvasLayout::HiddenYPosition) << round;
        // Which counters are on matters only while the strip is shown.
        ASSERT_TRUE(!shown || At("Gold").IsActive() == Shows(bar->CurrentLayout(), Counters::Gold)) << round;
    }
}

TEST_F(TopCanvasTest, GoldCountsUpAndFollowsTheLanguage) {
    auto& gold = services.Get<GoldSystem>();
    const std::string before = TextOf("Gold/Amount");
    // Adds the difference, so the total is exactly 12000 whatever the balance was at the start.
    gold.Add(12000 - gold.Amount().Value(), "Test");
    RunFor(0.2);
    // Partway through the count the text is neither the old amount nor the final one.
    EXPECT_THAT(TextOf("Gold/Amount"), testing::Not(testing::AnyOf(before, "12.0K")));
    RunFor(0.4);
    EXPECT_EQ(TextOf("Gold/Amount"), "12.0K");

    // The amount doesn't change here, so the new text can only come from the change of language.
    Language().SetLanguage(SystemLanguage::Russian);
    RunFor(0.2);
    EXPECT_EQ(TextOf("Gold/Amount"), "12.0 тыс.");
}

TEST_F(TopCanvasTest, EnergyThatFillsUpDuringATimeCountStillShowsFull) {
    auto& energy = services.Get<EnergySystem>();
    // Spending everything takes the bar out of its full state. The gain then arrives while the
    // timer is counting, and the counter has to change from the time back to "Full".
    energy.Spend(energy.Amount().Value(), "Test");
    RunFor(0.1);
    EXPECT_EQ(TextOf("Full"), "hidden");
    energy.Add(500, "Test");
    RunFor(1);
    EXPECT_EQ(TextOf("Full"), "Full");
    EXPECT_EQ(TextOf("Energy/Under/Timer/Time"), "hidden");
}

TEST_F(TopCanvasTest, ModifiersShowTheirTimeUntilTheyEnd) {
    const std::string hints = TextOf("Hint/Amount");
    // Plays only the animation. No modifier is added, so there is no time to show but zero.
    Await(bar->GetBuyAnimator(CurrencyType::DoubleGold)->Animate(CurrencyType::DoubleGold, 60, {}));
    EXPECT_EQ(TextOf("DoubleGold/Time"), "00:00");

    // The second round shows that a modifier can start again after it has ended.
    for (int round = 0; round < 2; ++round) {
        for (const auto type : {CurrencyType::DoubleGold, CurrencyType::UnlimitedHint, CurrencyType::UnlimitedEnergy}) {
            services.Get<CurrencyModifierSystem>().AddModifier(type, 30, "Test");
        }
        // 30 - 3 leaves about 27 seconds, hence "00:2". With 29 more, 32 have passed and all three
        // modifiers are over.
        RunFor(3);
        for (const char* time : {"DoubleGold/Time", "Hint/Under/Timer/Time", "Energy/Under/Timer/Time"}) {
            EXPECT_THAT(TextOf(time), testing::StartsWith("00:2")) << time;
        }
        EXPECT_EQ(TextOf("Hint/Amount"), "hidden");
        RunFor(29);
        EXPECT_EQ(TextOf("DoubleGold/Time"), "hidden");
        EXPECT_EQ(TextOf("Hint/Amount"), hints);
    }
}

TEST_F(TopCanvasTest, EveryParticleOfASpendArrives) {
    const Vec3 farCorner{12.5F, -5.5F, 0};
    int arrivals = 0;
    // Seven stars fly as seven particles, and the call returns only when all of them have landed.
    Await(bar->AnimateStar(7, farCorner, [&] { ++arrivals; }));
    EXPECT_EQ(arrivals, 7);

    bool completed = false;
    bar->AnimateEnergy(15, farCorner, [&] { completed = true; }, [&] { ++arrivals; });
    RunFor(1.5);
    EXPECT_TRUE(completed);
    // Three more than before: a spend of 15 energy flies as three particles. Each spend sounds
    // once, however many particles it has.
    EXPECT_EQ(arrivals, 10);
    EXPECT_THAT(sounds.names, testing::ElementsAre("Star", "Energy"));
}

TEST_F(TopCanvasTest, InventoryFlightsTakeTurnsAndFreeTheirPlaceHoweverTheyEnd) {
    EXPECT_EQ(bar->GetBuyAnimator(CurrencyType::Star), nullptr);
    AddAnimation& gain = *bar->GetBuyAnimator(CurrencyType::PremiumBox);
    const Vec3 source{0, -4, 0};
    const CancellationSource skip;
    // Both flights share one token, so a single cancel ends them together and has to clear the air
    // at once.
    const Task<> both = WhenAll(gain.Animate(CurrencyType::Hammer, 5, source, skip.Token()),
                                gain.Animate(CurrencyType::ObjectImage, 300, source, skip.Token()));
    RunFor(0.15);
    EXPECT_EQ(Flying(), 3);
    RunFor(0.2);
    EXPECT_EQ(Flying(), 4);
    skip.Cancel();
    EXPECT_THROW(Await(both), OperationCancelled);
    EXPECT_EQ(Flying(), 0);

    // Finishes normally and reports one error instead of throwing. The flight after it shows that
    // its place was given back.
    Await(gain.Animate(static_cast<CurrencyType>(10999), 1, source));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1)) << "it has no icon";

    const Task<> next = gain.Animate(CurrencyType::Hammer, 2, source);
    RunFor(0.15);
    EXPECT_EQ(Flying(), 2);
    Await(WhenAll(next, bar->AnimateInventory(CurrencyType::Oil, 12, source)));
    // Flights that left their nodes behind would have pushed this count up.
    EXPECT_EQ(gain.GetNode().ChildCount(), 4);
}

} // namespace
