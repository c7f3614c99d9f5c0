#pragma once

#include "home/meta/level/MetaGameObjectViews.h"
#include "progression/models/MetaGameModels.h"

namespace Com::Pelvanto::Nyra::MetaGame {

/// The root of a room of the mansion.
class MetaGameLevelHolder final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows everything ruined or repaired, as `level` has it.
    void Initialize(const LevelSystem::MetaGameLevelModel& level) const;
    /// Null when the room has no such object.
    MetaGameTargetObjectView* GetObject(int objectId) const;
    /// What changes only when the whole room is done.
    const std::vector<Ref<MetaGameBaseObjectView>>& StaticObjects() const { return staticObjects; }

private:
    std::vector<Ref<MetaGameBaseObjectView>> staticObjects;
    std::vector<Ref<MetaGameTargetObjectView>> targetObjects;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
