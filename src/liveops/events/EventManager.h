#pragma once

#include "liveops/events/EventModel.h"
#include "platform/async/Task.h"
#include "platform/storage/Json.h"

namespace Com::Pelvanto::Nyra::Backend {
class FirebaseWrapper;
}

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::LiveSystem {

/// Fetches the special events once the backend is ready, and again whenever one of them runs out.
class EventManager final : public Owner {
public:
    EventManager(Backend::FirebaseWrapper& firebaseWrapper, LevelSystem::ILevelSystemController& levelSystemController);
    ~EventManager() { StopCountdowns(); }

    /// Only events whose popup and story the game has. Empty during a fetch, and after one that failed.
    const Observable<std::vector<EventPtr>>& Events() const { return events; }

    /// The events of a reply of the cloud function, without their countdowns. Throws when it has no list of events.
    static std::vector<EventModel> Read(const Json& reply);

private:
    void Refetch();
    Task<> Fetch();
    void Accept(const Json& reply);
    bool CanShow(const EventModel& event) const;
    void StopCountdowns();

    Backend::FirebaseWrapper& firebaseWrapper;
    LevelSystem::ILevelSystemController& levelSystemController;
    std::vector<std::shared_ptr<EventModel>> loadedEvents;
    Observable<std::vector<EventPtr>> events;
    Lifetime fetch;
};

} // namespace Com::Pelvanto::Nyra::LiveSystem
