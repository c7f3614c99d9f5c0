#pragma once

#include "core/config/TutorialUtility.h"
#include "core/flow/GameManager.h"
#include "economy/currency/CurrencyHelper.h"
#include "home/tabs/DashboardTabGroup.h"
#include "platform/scene/World.h"
#include "progression/ILevelSystemController.h"
#include "support/GameTest.h"
#include "ui/popups/queue/PopupQueueExtension.h"

namespace Testing {

/// The whole game, with short cuts to its home screen.
class HomeTest : public GameTest {
protected:
    using Status = Com::Pelvanto::Nyra::Manager::DashboardOpenStatus;

    auto& Levels() { return Get<Com::Pelvanto::Nyra::LevelSystem::ILevelSystemController>(); }
    auto& Manager() { return Get<Com::Pelvanto::Nyra::Manager::GameManager>(); }
    auto& Popups() { return Get<Revizidur::PopupSystem::IPopupController>(); }

    /// Takes a new player as far as the intro, with the tutorials off.
    void Begin() {
        Play({.scene = "Intro"});
        Com::Pelvanto::Nyra::Util::TutorialUtility::SetShowTutorials(false);
    }

    /// Ends when the loading panel is down, and the popups that the arrival asked for have had time to open.
    void Arrive(Status status = Status::FromIntro) {
        Manager().OpenDashboard(status);
        Until({.scene = "Dashboard"});
        game->Wait(1);
    }

    void CloseAllPopups() {
        Revizidur::PopupSystem::PopupQueueExtension::ClearQueue(Popups());
        game->Await(Popups().CloseAllAsync());
        game->Wait(0.5);
    }

    void Give(Com::Pelvanto::Nyra::Economy::CurrencyType currency, float amount) {
        Get<Com::Pelvanto::Nyra::Economy::CurrencyHelper>().AddCurrency(currency, amount, "Test");
    }

    template <class T>
    static T& Find() {
        return *Platform::Ref<T>(Platform::World::Get().FindFirst<T>(true));
    }

    static bool Shows(std::string_view pathEnd) { return Platform::World::Get().Find(pathEnd) != nullptr; }
    static Platform::Node& NodeAt(std::string_view pathEnd) {
        return *Platform::Ref<Platform::Node>(Platform::World::Get().Scene().Search(pathEnd));
    }
    static int SelectedTab() { return Find<Com::Pelvanto::Nyra::Dashboard::UI::DashboardTabGroup>().SelectedIndex(); }

    /// Taps where a node of the world is drawn.
    void TapInWorld(std::string_view pathEnd) {
        game->Tap(Driver::Sight::ToScreen(NodeAt(pathEnd)).value());
        game->Wait(0.5);
    }
};

} // namespace Testing
