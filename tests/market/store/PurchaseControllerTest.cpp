/*
 * Buys from a scripted store across restarts and counts what the player is granted. Open
 * subscribes to the store's events before it initialises the products, so that purchases replayed
 * at the start are caught too. An arriving purchase is kept in last, and Settle then grants it by
 * raising a counter in the configuration. The tests break this path at different points, by a
 * cancel, a silent store, a failed save or a full disk, and check that each payment is granted
 * exactly once.
 */
#include "market/store/IPurchaseController.h"
#include "platform/storage/Files.h"
#include "soak/FullDisk.h"
#include "support/ServicesTest.h"

using namespace Platform;
using namespace Revizidur::PurchaseSystem;
using namespace testing;

namespace {

const std::string Pack = "com.pelvanto.nyra.special.1";
const std::string Owned = "com.pelvanto.nyra.special.3";

class PurchaseControllerTest : public Testing::ServicesTest {
protected:
    /// Starts a run in which a stand-in for the market settles what arrives, if `settles`.
    void Open(bool settles = true) {
        Start();
        Store().OnPurchase().Subscribe(*this, [this](const std::string& id) { arrived.push_back(id); });
        Store().OnPurchaseFail().Subscribe(*this, [this](const FailReason& fail) { failures.push_back(fail.reason); });
        Store().OnPurchaseAllArgs().Subscribe(*this, [this, settles](const StorePurchase& purchase) {
            // Must come before Settle, which reads the purchase from here.
            last = purchase;
            if (settles) {
                Settle();
            }
        });
        // The last id has no product type of its own here, and buying it is expected to fail with
        // ProductUnavailable.
        Store().Initialize({{Pack, ProductType::Consumable}, {Owned, ProductType::NonConsumable}, {"unlisted"}});
        RunFor(1);
    }

    void Reopen() {
        Restart();
        Open();
    }

    void Buy(const std::string& id) {
        Store().BuyProduct(id);
        RunFor(1);
    }

    bool Settle() {
        // The counter lives in the configuration, so a grant is still there after a restart only
        // if it was saved.
        return Store().Settle(last, [this] { run->config.SetInt("granted", Granted() + 1); });
    }

    int Granted() const { return run->config.GetInt("granted"); }
    IPurchaseController& Store() { return Get<IPurchaseController>(); }

    StorePurchase last;
    // Open does not clear these lists, so they gather events over all the runs of a test.
    std::vector<std::string> arrived;
    std::vector<std::string> failures;
};

TEST_F(PurchaseControllerTest, GrantsOnceAfterACancelAndAtTimeScaleZero) {
    Open();
    // The purchases below must finish although game time stands still.
    loop.SetTimeScale(0);
    Script("store", ServiceMode::Cancel);
    Buy(Pack);
    Script("store", ServiceMode::Ok);
    Buy(Pack);
    EXPECT_THAT(failures, ElementsAre("UserCancelled"));
    // The subscriber has already settled this purchase, so a second attempt is refused and the
    // counter stays at 1.
    EXPECT_FALSE(Settle());
    EXPECT_THAT(Calls("attribution", "ReportTransaction"), SizeIs(1));
    loop.SetTimeScale(1);
    Reopen();
    EXPECT_EQ(Granted(), 1);
    EXPECT_THAT(arrived, ElementsAre(Pack));
}

TEST_F(PurchaseControllerTest, ReplaysAPaymentWhoseAnswerNeverCame) {
    Open();
    Script("store", ServiceMode::Hang);
    Buy(Pack);
    EXPECT_EQ(Granted(), 0);
    Reopen();
    // The first reopening replays the payment, and the second shows that it is not granted again.
    Reopen();
    EXPECT_EQ(Granted(), 1);
}

TEST_F(PurchaseControllerTest, ReplaysAPaymentThatNobodySettled) {
    Open(false);
    Buy(Pack);
    // The first purchase is still unsettled, so a second one of the same product is refused and
    // nothing is confirmed to the store.
    Buy(Pack);
    EXPECT_THAT(failures, ElementsAre("ExistingPurchasePending"));
    EXPECT_THAT(Calls("store", "Confirm"), IsEmpty());
    Reopen();
    EXPECT_EQ(Granted(), 1);
}

TEST_F(PurchaseControllerTest, ConfirmsOnlyWhatWasSavedAndNeverGrantsItAgain) {
    Open();
    const auto saves = folder.Path() / "Data";
    std::filesystem::remove_all(saves);
    // A plain file now stands where the save folder belongs, so the grant cannot be saved, and
    // without a save the store must not be told.
    Files::Write(saves, "in the way");
    Buy(Pack);
    EXPECT_THAT(Calls("store", "Confirm"), IsEmpty());
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    // Now the grant is on disk, and the store has not heard.
    std::filesystem::remove(saves);
    // Saves the grant by hand without a confirmation, as if the run had ended between the two. The
    // next run must confirm the purchase and leave the counter alone.
    ASSERT_TRUE(run->config.Save());
    Reopen();
    EXPECT_EQ(Granted(), 1);
    EXPECT_THAT(Calls("store", "Confirm"), SizeIs(1));
}

TEST_F(PurchaseControllerTest, OnAFullDiskNothingIsPaidAndSalesResumeAfterwards) {
    Open();
    {
        // The disk is full only until the closing brace.
        const Soak::FullDisk full;
        Buy(Pack);
    }
    EXPECT_EQ(Granted(), 0);

    // This time the disk fills between the payment and its grant.
    Script("store", ServiceMode::Hang);
    Buy(Pack);
    {
        const Soak::FullDisk full;
        Script("store", ServiceMode::Ok);
        RunFor(1);
    }
    EXPECT_THAT(TakeErrors(), ::testing::Contains(::testing::HasSubstr("Config.data")));
    // Of the three purchases the first was never paid. The second was paid but its grant could not
    // be saved, and this is the third, so two grants are due after the restart.
    Buy(Pack);
    Reopen();
    EXPECT_EQ(Granted(), 2);
}

TEST_F(PurchaseControllerTest, RestoresWhatIsOwnedWithoutOwingItAgain) {
    Open();
    Buy(Owned);
    Reopen();
    // The owned product arrives once when bought and once more at the next start, but only the
    // first arrival raises the counter.
    EXPECT_THAT(arrived, ElementsAre(Owned, Owned));
    EXPECT_EQ(Granted(), 1);
    EXPECT_FALSE(last.restored);

    // With the local record wiped, the product can only be known from the store, so it now arrives
    // marked as restored.
    run->config.DeleteAll();
    Reopen();
    EXPECT_TRUE(last.restored);
}

TEST_F(PurchaseControllerTest, EveryRefusalEndsInAFailure) {
    // Set before Open, so the initialisation itself fails and the first purchase ends in
    // NotInitialized.
    Script("store", ServiceMode::Fail);
    Open();
    Buy(Pack);
    EXPECT_EQ(Store().GetProductPrice(Pack, "-"), "-");
    Reopen();
    Buy("unlisted");
    SetOnline(false);
    Buy(Pack);
    EXPECT_THAT(failures, ElementsAre("NotInitialized", "ProductUnavailable", "PurchasingUnavailable"));
    // The price learnt while online is still given when the network is gone.
    EXPECT_THAT(Store().GetProductPrice(Pack, "-"), MatchesRegex(R"(\$[0-9]+\.99)"));
}

} // namespace
