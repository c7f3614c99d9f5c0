#pragma once

#include "home/events/EventPopupMemory.h"
#include "liveops/events/EventModel.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::LiveSystem {
class EventManager;
}

namespace Com::Pelvanto::Nyra::Dashboard {

class EventTimerView;

/// Fills the tiles of special events and opens their popups, once the first episode is complete. An event without a
/// tile is unknown to the game and opens nothing.
class DashboardEventProcessor final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Queues the popup of the first event that has started: now, and whenever the events change.
    void OnProcessDashboard();

private:
    void OnStart() override;
    void OnEventsChanged(const std::vector<LiveSystem::EventPtr>& events);
    void CheckAndShowActiveEventPopup() const;
    void EventClick(const LiveSystem::EventPtr& event) const;
    void OpenPopup(const LiveSystem::EventPtr& event, bool queue) const;
    EventTimerView* TileOf(const LiveSystem::EventModel& event) const;

    std::vector<Ref<EventTimerView>> eventTimerViews;
    bool allowShow = false;
    bool isTutorialCompleted = false;
    Service<EventPopupMemory> memory;
    Service<LiveSystem::EventManager> eventManager;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
    Service<LevelSystem::ILevelSystemController> levelSystemController;
};

} // namespace Com::Pelvanto::Nyra::Dashboard
