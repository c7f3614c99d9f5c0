/*
 * Connects the list of live events with the tiles and popups of the home screen. A change of the
 * list hides the tiles and fills those with a matching event; both that change and
 * OnProcessDashboard then look for a started event to queue. OnStart has to run before
 * OnProcessDashboard, which copies the tutorial flag that OnStart reads.
 */
#include "home/events/DashboardEventProcessor.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "home/events/EventTimerView.h"
#include "liveops/events/EventManager.h"
#include "platform/scene/Fields.h"
#include "progression/ILevelSystemController.h"
#include "ui/popups/queue/PopupQueueExtension.h"

namespace Com::Pelvanto::Nyra::Dashboard {

using namespace Revizidur::PopupSystem;
using LiveSystem::EventPtr;

NYRA_COMPONENT(DashboardEventProcessor)

void DashboardEventProcessor::Describe(Fields& fields) {
    fields.Required("eventTimerViews", eventTimerViews);
}

void DashboardEventProcessor::Inject(Container& services) {
    services.Fill(memory, eventManager, popupController, soundController, levelSystemController);
}

void DashboardEventProcessor::OnProcessDashboard() {
    allowShow = isTutorialCompleted;
    CheckAndShowActiveEventPopup();
}

void DashboardEventProcessor::OnStart() {
    isTutorialCompleted = levelSystemController->GetEpisode(0, 0).isCompleted;
    eventManager->Events().Subscribe(*this, [this](const auto& events) { OnEventsChanged(events); });
}

void DashboardEventProcessor::OnEventsChanged(const std::vector<EventPtr>& events) {
    for (const auto& tile : eventTimerViews) {
        tile->Hide();
    }
    if (!isTutorialCompleted) {
        return;
    }
    for (const EventPtr& event : events) {
        if (EventTimerView* tile = TileOf(*event)) {
            // The callback holds its own EventPtr, as the loop's reference is gone by the time of
            // a click.
            tile->Set(*event, [this, event] { EventClick(event); });
        }
    }
    CheckAndShowActiveEventPopup();
}

void DashboardEventProcessor::CheckAndShowActiveEventPopup() const {
    const std::vector<EventPtr>& events = eventManager->Events().Value();
    // List order decides: with A not started, B started without a tile and C started with one, C
    // is opened.
    const auto started =
        std::ranges::find_if(events, [this](const EventPtr& event) { return event->isStarted && TileOf(*event); });
    if (allowShow && started != events.end()) {
        OpenPopup(*started, true);
    }
}

void DashboardEventProcessor::EventClick(const EventPtr& event) const {
    if (event->isStarted) {
        soundController->PlaySound(SoundSystem::Sounds::Click);
        OpenPopup(event, false);
    }
}

void DashboardEventProcessor::OpenPopup(const EventPtr& event, bool queue) const {
    // The first popup, queued or clicked, gets autoEpisode false; queued ones after it get true,
    // and clicked ones stay false.
    const bool shownBefore = std::exchange(memory->eventShowed, true);
    const PopupArgs args{{"eventModel", event}, {"autoEpisode", queue && shownBefore}};
    if (queue) {
        PopupQueueExtension::AddPopupToOpenQueue(*popupController, event->PopupKey(), args).Forget();
    } else {
        popupController->Open(event->PopupKey(), args);
    }
}

// Gives null for an event without a tile, which callers use as their test.
EventTimerView* DashboardEventProcessor::TileOf(const LiveSystem::EventModel& event) const {
    const auto found = std::ranges::find(eventTimerViews, event.id, [](const auto& tile) { return tile->Id(); });
    return found != eventTimerViews.end() ? found->Get() : nullptr;
}

} // namespace Com::Pelvanto::Nyra::Dashboard
