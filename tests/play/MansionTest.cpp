/*
 * Plays the repair of the mansion's rooms at home, mostly through taps and frames as a player
 * would. The fixture reaches a room by arriving and opening it, and can first finish levels
 * directly on the level model so that a test begins late in the story. The tests then compare
 * balances, texts and the shown level with what was given or repaired. Begin has to come before
 * currency is given or repairs are made, and a network state or failing download is set before the
 * arrival that has to meet it.
 */
#include "economy/balances/GoldSystem.h"
#include "economy/inventory/InventorySystem.h"
#include "home/meta/MetaGameManager.h"
#include "home/meta/repair/FixMenu.h"
#include "liveops/weekly/IWeeklyScoreManager.h"
#include "support/HomeTest.h"

namespace Com::Pelvanto::Nyra::MetaGame {
namespace {

using namespace Driver;
using Economy::CurrencyType;
using MetaGameLevelModelExtensions::MetaCurrencies;
using ::testing::Contains;

class MansionTest : public Testing::HomeTest {
protected:
    /// Ends in the room, after its opening dialog.
    void Enter() {
        // The popups that greet an arrival are closed first, because they could cover the building
        // that is tapped in the world.
        Arrive();
        CloseAllPopups();
        TapInWorld("MansionBuilding");
        Play({.button = "MetaDrawerButton"});
    }

    void GivePlenty() {
        for (const CurrencyType currency : MetaCurrencies) {
            Give(currency, currency == CurrencyType::Gold ? 5000 : 30);
        }
    }

    // Finishes a level on the model, without taps and without currency being given first. The
    // dialog is marked as read and the last story updated after the repairs, so that the next
    // arrival shows the following level: after level 0 it shows level 1.
    void RepairBehindTheScenes(int levelId) {
        for (const auto& object : Levels().GetMetaLevel(0, levelId).metaGameObjects) {
            Levels().FixObject(0, levelId, object.id);
        }
        Levels().MetaGameLevelDialogRead(0, levelId);
        Manager().UpdateLastStory();
    }

    // Leaves the warning open, so the caller has to close it before it taps on.
    void ExpectWarning(const std::string& title) {
        Tap("FixButton");
        Until({.popup = "WarningPopup"});
        EXPECT_THAT(Texts(), Contains(title));
    }

    // Static, so that lambdas without a capture can call it while they wait for a level.
    static int ShownLevel() { return Find<MetaGameManager>().MetaGameLevelModel().levelId; }
};

TEST_F(MansionTest, TheHallIsRepairedByTappingAndLeadsToTheNextRoom) {
    Begin();
    GivePlenty();
    Enter();
    EXPECT_TRUE(Shows("MansionButton/Badge"));
    const float gold = Get<Economy::GoldSystem>().Amount().Value();
    const float points = Get<LiveSystem::IWeeklyScoreManager>().GetWeeklyModel().score;
    std::vector<std::string> opened;
    // Declared after the list it fills, so it is destroyed first.
    Lifetime watching;
    Popups().OnPopupOpen().Subscribe(watching,
                                     [&](const auto& change) { opened.push_back(change.activePopup->PopupKey()); });

    Play({.repairs = 6});
    EXPECT_TRUE(Shows("Room/Old"));
    Play({.repairs = 7});
    // Whether the room still looks old is asked again after Play, since it may change on the way.
    // A dialog that is open by then belongs to the story that follows and is left alone.
    while (Shows("Room/Old")) {
        Play({.popup = "DialogPopup"});
        if (Shows("Room/Old")) {
            CloseAllPopups();
        }
    }
    EXPECT_FALSE(Shows("Old") || Shows("Marker"));
    Play({.button = "FixButton"});

    EXPECT_EQ(ShownLevel(), 1);
    EXPECT_EQ(Get<Economy::GoldSystem>().Amount().Value(), gold - 250);
    EXPECT_EQ(Get<LiveSystem::IWeeklyScoreManager>().GetWeeklyModel().score, points + 700);
    // Three objects, the hall's ending and the next room's opening.
    EXPECT_THAT(opened, ::testing::ElementsAreArray(std::vector<std::string>(5, "DialogPopup")));
}

TEST_F(MansionTest, TheMenuFollowsTapsAndSaysWhatIsMissing) {
    Begin();
    Enter();
    EXPECT_FALSE(Shows("MansionButton/Badge"));
    const FixMenu& menu = Find<FixMenu>();
    TapInWorld("Object_4/Marker");
    EXPECT_EQ(menu.ObjectId(), 4);
    ExpectWarning("Not Enough Stars");
    CloseAllPopups();
    // A second tap on the marker of the object already chosen closes the menu.
    TapInWorld("Object_4/Marker");
    EXPECT_FALSE(menu.IsActive());

    // Both tape and gold are missing here, and materials are named first. One tape moves the
    // warning on to gold.
    TapInWorld("Object_2/Marker");
    ExpectWarning("Not Enough Materials");
    CloseAllPopups();
    Give(CurrencyType::Tape, 1);
    ExpectWarning("Not Enough Gold");
    CloseAllPopups();
    EXPECT_EQ(Progress::Repairs(*game), 0);

    Give(CurrencyType::Cloth, 1);
    EXPECT_TRUE(Shows("MansionButton/Badge"));
}

TEST_F(MansionTest, ARepairThatWasPaidForSurvivesAQuitInMidFlight) {
    Begin();
    Give(CurrencyType::Cloth, 1);
    Enter();
    Tap("FixButton");
    // Two frames let the repair begin but not count yet. If it already counted, the restart would
    // prove nothing.
    game->RunFrames(2);
    ASSERT_EQ(Progress::Repairs(*game), 0);
    Restart();
    ASSERT_TRUE(game->RunUntil([&] { return Levels().IsReady().Value(); }));
    EXPECT_EQ(Progress::Repairs(*game), 1);
    EXPECT_EQ(Get<Economy::InventorySystem>().GetAmount(Economy::ItemType::Cloth), 0);
}

TEST_F(MansionTest, TheDrawerChangesTheRoomButNotToALockedOne) {
    Begin();
    RepairBehindTheScenes(0);
    Enter();
    ASSERT_EQ(ShownLevel(), 1);
    Tap("MetaDrawerButton");
    Tap("Floor3");
    Tap("RoomCard");
    // Gives a wrong change of room the time to show.
    game->Wait(1);
    EXPECT_EQ(ShownLevel(), 1);

    Tap("Floor1");
    Tap("RoomCard");
    Tap("CloseDrawer");
    Until({.scene = "Dashboard", .button = "MetaDrawerButton"});
    EXPECT_EQ(ShownLevel(), 0);
    EXPECT_TRUE(Shows("Room/Fixed"));
}

TEST_F(MansionTest, OnMobileDataTheNextRoomIsDownloadedWhenThePlayerAgrees) {
    game->GetEngine().network.SetReachability(Reachability::CarrierData);
    Begin();
    GivePlenty();
    for (const int objectId : {0, 1, 2, 3, 4, 5}) {
        Levels().FixObject(0, 0, objectId);
    }
    Enter();
    // The goal is a total: six objects are repaired already, so 7 asks for one more and 8 below
    // for the first of the next room.
    Play({.button = "YesButton", .repairs = 7});
    Until({.scene = "Dashboard"});
    EXPECT_FALSE(Shows("MetaDrawerButton"));
    Tap("YesButton");
    Until({.popup = "DialogPopup"});
    Play({.repairs = 8});
    EXPECT_EQ(ShownLevel(), 1);
    EXPECT_FALSE(Shows("DownloadPanel"));
}

TEST_F(MansionTest, AFailedDownloadSaysWhyAndIsTriedAgainOnTheNextArrival) {
    Begin();
    game->Script("downloads", ServiceMode::Fail);
    RepairBehindTheScenes(0);
    // Equal texts would collapse into one entry, so a size of two proves that each network state
    // has its own explanation.
    std::set<std::vector<std::string>> told;
    for (const Reachability network : {Reachability::NotReachable, Reachability::LocalArea}) {
        game->GetEngine().network.SetReachability(network);
        Arrive();
        CloseAllPopups();
        Tap("MansionButton");
        game->Wait(1);
        EXPECT_THAT(TextsOf("DownloadPanel"), ::testing::ElementsAre("Download failed", ::testing::_));
        told.insert(TextsOf("DownloadPanel"));
    }
    EXPECT_EQ(told.size(), 2);
    game->TakeErrors();

    game->Script("downloads", ServiceMode::Ok);
    // The network is still the local one from the last pass, so only the download service has
    // changed.
    Arrive();
    EXPECT_TRUE(game->RunUntil([] { return ShownLevel() == 1; }));
}

TEST_F(MansionTest, AFinishedMansionPromisesMore) {
    Begin();
    for (const int levelId : {0, 1, 2}) {
        RepairBehindTheScenes(levelId);
    }
    Enter();
    EXPECT_TRUE(game->RunUntil([] { return Shows("ComingSoonPanel"); }));
    EXPECT_EQ(Find<MetaGameManager>().FirstItem().Value(), -1);
    EXPECT_TRUE(game->RunUntil([] { return NodeAt("ContinueButton").LocalScale().x > 1.05F; }, 3));
}

} // namespace
} // namespace Com::Pelvanto::Nyra::MetaGame
