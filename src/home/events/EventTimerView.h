#pragma once

#include "liveops/events/EventModel.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}

namespace Com::Pelvanto::Nyra::Dashboard {

/// The home screen's tile for one special event, counting down to its start or its end.
class EventTimerView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The id of the event that it stands for.
    const std::string& Id() const { return id; }
    void Set(const LiveSystem::EventModel& event, std::function<void()> onClick);
    void Hide();

private:
    std::string id;
    Ref<Node> startedObject;
    Ref<Node> notStartedObject;
    Ref<Label> timeText;
    std::function<void()> openEvent = [] {};
    Lifetime timer;
};

} // namespace Com::Pelvanto::Nyra::Dashboard
