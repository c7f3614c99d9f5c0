/*
 * Runs an offer rotation through simulated hours and purchases and checks which offer is on show.
 * Stock hands over a new list, Pass moves the clock and Buy records a purchase for the current
 * turn; each ends with Process, and Current then reads the outcome. The preferences sit in the
 * fixture beside the rotation, so a test can reload them to imitate a new run or clear them
 * between cases.
 */
#include "market/offers/OfferRotation.h"

#include "core/remote/RemoteConfig.h"
#include "market/catalogue/MarketPrefs.h"
#include "support/StoreTest.h"

namespace Com::Pelvanto::Nyra::Market {
namespace {

constexpr double Hour = 3600;

/// An offer of one hour with a pack for each letter.
OfferModel Offer(std::string_view packs, OfferType type = OfferType::MultiOffer, int priority = 0) {
    OfferModel offer;
    offer.offerType = type;
    offer.priority = priority;
    // Milliseconds, whereas Hour and Pass count in seconds.
    offer.timeLeft = 3'600'000;
    for (const char letter : packs) {
        offer.marketPackModels.emplace_back().storeId = letter;
    }
    return offer;
}

class OfferRotationTest : public Testing::StoreTest {
protected:
    void Stock(std::vector<OfferModel> offers) {
        rotation.Replace(std::move(offers));
        rotation.Process();
    }

    void Pass(double seconds) {
        time.Advance(seconds);
        RunFrames();
        rotation.Process();
    }

    void Buy(int position) {
        const OfferPtr offer = rotation.Current();
        rotation.RecordPurchase(offer->marketPackModels.at(position), {*rotation.Turn(), position});
        rotation.Process();
    }

    std::string Current() const { return rotation.Current() ? rotation.Current()->ProcessedStoreId() : "-"; }

    MarketPrefs prefs;
    LiveSystem::RemoteConfig remote;
    // Declared after prefs and remote because it is built from them, and members are constructed
    // in the order of declaration.
    OfferRotation rotation{prefs, remote, [this] { rotation.Process(); }};
};

TEST_F(OfferRotationTest, TheFirstOfferRunsOnceAndTheOthersRepeatWithPauses) {
    Stock({Offer("C", {}, 5), Offer("A", {}, 1), Offer("B", {}, 3)});
    std::string seen;
    // Each round lasts 4.1 hours and looks twice: at its start, when an offer is on, and 3.9 hours
    // later, when its single hour is long over and the pause still runs. The order follows the
    // priorities 1, 3, 5, and from the third turn on only B and C alternate.
    for (int turn = 0; turn < 5; ++turn) {
        seen += Current();
        Pass(3.9 * Hour);
        seen += Current();
        Pass(0.2 * Hour);
    }
    EXPECT_EQ(seen, "A-B-C-B-C-");
}

TEST_F(OfferRotationTest, FewerThanTwoOffersRunOut) {
    Stock({});
    EXPECT_EQ(Current(), "-");
    Stock({Offer("A")});
    EXPECT_EQ(Current(), "A");
    Pass(10 * Hour);
    EXPECT_EQ(Current(), "-");
}

TEST_F(OfferRotationTest, ARollingOfferGoesInOrderAndResumesWithItsTimeAndPlace) {
    Stock({Offer("abc", OfferType::RollingOffer), Offer("X")});
    // Position 1 is out of turn in a rolling offer, so this purchase must not move the current
    // pack from 0.
    Buy(1);
    EXPECT_EQ(rotation.CurrentPack(), 0);
    Buy(0);
    Buy(1);
    Pass(Hour / 2);

    prefs = MarketPrefs::Load();
    Stock({Offer("abc", OfferType::RollingOffer), Offer("X")});
    EXPECT_NEAR(rotation.Current()->CalculatedTimeLeft()->Value(), 1'800'000, 100);
    Buy(2);
    // The last pack was bought half an hour into the offer, and the pause counts from that
    // purchase: X is absent after 2.9 hours and there after 3.1.
    Pass(2.9 * Hour);
    EXPECT_EQ(Current(), "-");
    Pass(0.2 * Hour);
    EXPECT_EQ(Current(), "X");
    EXPECT_TRUE(prefs.currentOfferData.empty());
}

TEST_F(OfferRotationTest, AChoiceEndsWithItsLastPackOrAllTheOthers) {
    // Buying position 0 twice counts once, so b is still to be had and the offer stays. Positions
    // 1 and 0 together are all but the last pack, and position 2 is the last pack itself; both end
    // the offer.
    const std::pair<std::vector<int>, std::string> cases[] = {{{0}, "a"}, {{0, 0}, "a"}, {{1, 0}, "-"}, {{2}, "-"}};
    for (const auto& [positions, expected] : cases) {
        prefs = {};
        Stock({Offer("abc", OfferType::ChooseYourOffer)});
        std::ranges::for_each(positions, [this](int position) { Buy(position); });
        EXPECT_EQ(Current(), expected);
    }
}

TEST_F(OfferRotationTest, APurchaseFromAnEarlierTurnLeavesTheNextOfferAlone) {
    Stock({Offer("ab"), Offer("ab")});
    // Keeps the step of turn 0. After five hours turn 1 is running, and a purchase that carries
    // the old step must not end it.
    const OfferStep late{*rotation.Turn(), 0};
    Pass(5 * Hour);
    rotation.RecordPurchase(rotation.Current()->marketPackModels[0], late);
    rotation.Process();
    EXPECT_EQ(rotation.Turn(), 1);
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Market
