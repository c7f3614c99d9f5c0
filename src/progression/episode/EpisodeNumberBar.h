#pragma once

#include "platform/scene/Component.h"
#include "progression/models/EpisodeModel.h"

namespace Platform {
class Label;
}

namespace Com::Pelvanto::Nyra::StoryScreens {

/// An episode's number, on the seal that tells whether it is open, completed or has all its stars.
class EpisodeNumberBar final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const LevelSystem::EpisodeModel& episode) const;

private:
    Ref<Label> numberText;
    Ref<Node> numberBarNormal;
    Ref<Node> numberBarCompleted;
    Ref<Node> numberBarAllStar;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
