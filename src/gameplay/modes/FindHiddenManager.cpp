/*
 * Keeps a short list of objects to find and gives a found one's slot to the next in line, with
 * isCurrent marking those already handed out so that none is asked for twice.
 */
#include "gameplay/modes/FindHiddenManager.h"

#include "core/util/ProjectConstants.h"
#include "gameplay/picture/HiddenObjectView.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(FindHiddenManager)

void FindHiddenManager::Describe(Fields& fields) {
    BaseGameManager::Describe(fields);
    fields.Required("objectParent", objectParent);
}

void FindHiddenManager::SetActiveHiddenObjects() {
    // Three objects under a limit of five would give three slots, so the loop does not ask for
    // more objects than there are.
    const auto slots =
        std::min<size_t>(Util::Constants::ProjectConstants::MaxHiddenObjectsInView, hiddenObjects.size());
    while (activeHiddenObjects.Count() < slots) {
        activeHiddenObjects.Add(TakeNextObject());
    }
}

Task<> FindHiddenManager::AnimateCorrectObject(std::string id) {
    HiddenObjectView& view = *GetObject(id);
    view.Hit();
    // Looked up before Replace, while the id is still on the list. The new object takes over the
    // same slot, which gets an empty id once no object is left.
    const auto slot = std::ranges::find(activeHiddenObjects, id) - activeHiddenObjects.begin();
    activeHiddenObjects.Replace(slot, TakeNextObject());
    return PlayFindEffects(view, static_cast<int>(slot), LevelCamera());
}

std::string FindHiddenManager::TakeNextObject() {
    const auto next = std::ranges::find(hiddenObjects, false, &HiddenObjectStatus::isCurrent);
    if (next == hiddenObjects.end()) {
        return {};
    }
    next->isCurrent = true;
    return next->id;
}

} // namespace Com::Pelvanto::Nyra::Gameplay
