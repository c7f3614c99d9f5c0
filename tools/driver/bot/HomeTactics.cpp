#include "core/flow/GameManager.h"
#include "driver/Sight.h"
#include "driver/bot/Bot.h"
#include "home/meta/MetaGameManager.h"
#include "home/meta/level/MetaGameLevelHolder.h"
#include "home/meta/repair/FixMenu.h"
#include "home/tabs/DashboardTabGroup.h"
#include "platform/scene/World.h"
#include "progression/ILevelSystemController.h"

namespace Driver {

using namespace Com::Pelvanto::Nyra;
using namespace Dashboard::UI;
using namespace MetaGame;

namespace {

template <class T>
const T& OnScreen() {
    return *Ref<T>(World::Get().FindFirst<T>(true));
}

bool IsOnTab(int tab) {
    return OnScreen<DashboardTabGroup>().SelectedIndex() == tab;
}

void TapMarker(Bot& bot, int objectId) {
    if (const MetaGameTargetObjectView* view = OnScreen<MetaGameLevelHolder>().GetObject(objectId)) {
        if (const std::optional<Vec2> point = Sight::ToScreen(view->MenuTarget())) {
            bot.Game().Tap(*point);
        }
    }
}

/// Through the drawer, from a room that is finished to the one that is not.
void ReturnToWork(Bot& bot, int floor) {
    if (bot.TapAny({fmt::format("Floor{}", floor + 1)})) {
        bot.TapAny({"RoomCard"});
    } else {
        bot.TapAny({"MetaDrawerButton", "MansionButton"});
    }
}

/// False when the next repair cannot be paid for.
bool Repair(Bot& bot) {
    const auto& mansion = OnScreen<MetaGameManager>();
    const auto due = bot.Game().Get<LevelSystem::ILevelSystemController>().GetLastMetaLevel(0);
    if (const auto& shown = mansion.MetaGameLevelModel(); !shown.IsComingSoon() && shown.levelId != due.levelId) {
        ReturnToWork(bot, due.floorNumber);
        return true;
    }
    if (bot.TapAny({"CloseDrawer"})) {
        return true;
    }
    const int next = mansion.FirstItem().Value();
    if (!mansion.CheckAvailableFix(next)) {
        return bot.TapAny({"DownloadPanel/Body/YesButton"});
    }
    const auto& menu = OnScreen<FixMenu>();
    if (!IsOnTab(MetaGameTab)) {
        bot.TapAny({"MansionButton"});
    } else if (menu.ObjectId() == next) {
        bot.TapAny({"FixButton"});
    } else {
        // Another object's menu may cover the marker; a tap on that object closes it.
        TapMarker(bot, menu.IsActive() ? menu.ObjectId() : next);
    }
    return true;
}

/// The story tab keeps the story that was last looked at, which may be one that is locked or over; the arrows lead
/// back to the one that goes on. Once that is over too, nothing opens by itself, and any case may be played again.
/// False when the play button is to be used.
bool ChooseOnStoryTab(Bot& bot) {
    const auto current = bot.Game().Get<LevelSystem::ILevelSystemController>().GetLastStory();
    if (!IsOnTab(StoryTab) || !current) {
        return false;
    }
    if (const int shown = bot.Game().Get<Manager::GameManager>().ActiveStory().Value(); shown != current->storyId) {
        return bot.TapAny({shown > current->storyId ? "PreviousStory" : "NextStory"});
    }
    return current->isCompleted && bot.TapAny({"EpisodeCard/Lift/Cover"});
}

/// The play button opens the current episode, but only from another tab.
void GoOnWithStory(Bot& bot) {
    const auto& goal = bot.Goal().episode;
    const bool isEvent =
        goal && goal->first >= bot.Game().Get<LevelSystem::ILevelSystemController>().GetNumberOfStories();
    if (!isEvent && ChooseOnStoryTab(bot)) {
        return;
    }
    if (!isEvent || !bot.TapAny({"EventTile"})) {
        bot.TapAny({"CloseDrawer", IsOnTab(StoryTab) ? "MapButton" : "ContinueButton"});
    }
    // The episode's popup takes a moment to follow the tab.
    bot.Game().RunUntil([&] { return !IsOnTab(StoryTab) || !Sight::Popups(bot.Game()).empty(); }, 3);
}

void PlayHome(Bot& bot) {
    if (Sight::IsBlocked(bot.Game())) {
        return;
    }
    if (!bot.Goal().repairs || !Repair(bot)) {
        GoOnWithStory(bot);
    }
}

} // namespace

NYRA_TACTIC(Dashboard, PlayHome)

} // namespace Driver
