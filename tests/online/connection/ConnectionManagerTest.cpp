#include "online/connection/ConnectionManager.h"

#include "support/GameTest.h"

namespace Com::Pelvanto::Nyra {
namespace {

using ConnectionManagerTest = Testing::GameTest;

// The question once came under the title of leaving a level.
TEST_F(ConnectionManagerTest, AsksToLogOutUnderATitleOfItsOwn) {
    Play({.scene = "Intro"});
    Get<LiveSystem::ConnectionManager>().FacebookLogout();
    Until({.popup = "WarningPopup"});
    EXPECT_THAT(Texts(),
                ::testing::IsSupersetOf({"Log out?", "Log out of Facebook? Your progress stays on this device."}));
    EXPECT_THAT(Texts(), ::testing::Not(::testing::Contains("Leave the scene?")));
}

} // namespace
} // namespace Com::Pelvanto::Nyra
