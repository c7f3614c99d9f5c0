/*
 * Sets the looks of a room's parts from the saved progress, and finds a repairable object by its
 * id.
 */
#include "home/meta/level/MetaGameLevelHolder.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::MetaGame {

NYRA_COMPONENT(MetaGameLevelHolder)

void MetaGameLevelHolder::Describe(Fields& fields) {
    fields.Optional("staticObjects", staticObjects);
    fields.Optional("targetObjects", targetObjects);
}

void MetaGameLevelHolder::Initialize(const LevelSystem::MetaGameLevelModel& level) const {
    for (const auto& view : staticObjects) {
        // These parts have no progress of their own and follow the completion of the whole level,
        // while target objects are looked up one by one.
        level.isCompleted ? view->ShowFixed() : view->ShowOld();
    }
    for (const auto& view : targetObjects) {
        level.completedObjects.Contains(view->ObjectId()) ? view->ShowFixed() : view->ShowOld();
    }
}

MetaGameTargetObjectView* MetaGameLevelHolder::GetObject(int objectId) const {
    // Searches in list order, so the first view wins if two share an id.
    const auto found = std::ranges::find(targetObjects, objectId, [](const auto& view) { return view->ObjectId(); });
    return found != targetObjects.end() ? found->Get() : nullptr;
}

} // namespace Com::Pelvanto::Nyra::MetaGame
