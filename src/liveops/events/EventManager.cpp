/*
 * Requests the special events, gives each a countdown, and publishes those that the game can show.
 * Refetch is the one way in, both when the backend becomes ready and when a countdown ends, and it
 * clears the old state before Fetch fills it again. loadedEvents keeps the whole reply, while
 * events holds the filtered part and shares its models.
 */
#include "liveops/events/EventManager.h"

#include "core/util/JsonExtensions.h"
#include "core/util/PelvantoLogger.h"
#include "liveops/LiveContent.h"
#include "online/backend/FirebaseWrapper.h"
#include "platform/assets/ContentStore.h"
#include "platform/async/Wait.h"
#include "progression/ILevelSystemController.h"

namespace Com::Pelvanto::Nyra::LiveSystem {

using Backend::FirebaseStatus;
using Revizidur::JsonHelper::JsonExtensions::FromValue;

namespace {

constexpr const char* Function = "getNyraEvents";

} // namespace

EventManager::EventManager(Backend::FirebaseWrapper& firebaseWrapper,
                           LevelSystem::ILevelSystemController& levelSystemController)
    : firebaseWrapper(firebaseWrapper), levelSystemController(levelSystemController) {
    firebaseWrapper.Status().Subscribe(*this, [this](FirebaseStatus status) {
        if (status == FirebaseStatus::Ready) {
            Refetch();
        }
    });
}

void EventManager::Refetch() {
    // Dropped first, so that a fetch still under way cannot add to loadedEvents or publish its
    // older list after the clearing below.
    fetch.Reset();
    events.Set({});
    StopCountdowns();
    Fetch().OwnedBy(fetch);
}

Task<> EventManager::Fetch() {
    const std::optional<Json> reply = co_await LiveContent::Request(firebaseWrapper, Function);
    if (!reply) {
        co_return;
    }
    try {
        // Accept reads the whole list before it stores an event, so an unreadable reply adds none
        // and an empty list is published.
        Accept(*reply);
    } catch (const std::exception&) {
        PelvantoLogger::LogException(std::current_exception(), Function);
    }
    // By then the downloaded catalogue and stories are in, if they are coming.
    co_await WaitUntilNot(levelSystemController.IsReady(), false);
    std::vector<EventPtr> shown;
    std::ranges::copy_if(loadedEvents, std::back_inserter(shown),
                         [this](const auto& event) { return CanShow(*event); });
    events.Set(std::move(shown));
}

std::vector<EventModel> EventManager::Read(const Json& reply) {
    return FromValue<std::vector<EventModel>>(reply.at("events"));
}

void EventManager::Accept(const Json& reply) {
    for (EventModel& event : Read(reply)) {
        // Events that CanShow rejects get a countdown too, so the end of a hidden event also
        // fetches again.
        event.countdown = std::make_unique<Util::Countdown>(event.timeLeft, [this] { Refetch(); });
        loadedEvents.push_back(std::make_shared<EventModel>(std::move(event)));
    }
}

bool EventManager::CanShow(const EventModel& event) const {
    // The id "winter" needs a catalogue entry "winterPopup", and the story must be known as well.
    return ContentStore::Get().GetCatalogue().Knows(event.PopupKey()) &&
           levelSystemController.GetStory(event.storyId).has_value();
}

void EventManager::StopCountdowns() {
    for (const auto& event : std::exchange(loadedEvents, {})) {
        // Others may still hold the model through an EventPtr. Its countdown calls back into this
        // manager, so it must end here and not with the last pointer.
        event->countdown.reset();
    }
}

} // namespace Com::Pelvanto::Nyra::LiveSystem
