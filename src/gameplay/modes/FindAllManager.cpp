/*
 * Asks for its objects all at once instead of refilling a few slots, so a find simply shortens the
 * list.
 */
#include "gameplay/modes/FindAllManager.h"

#include "gameplay/picture/HiddenObjectView.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(FindAllManager)

void FindAllManager::SetActiveHiddenObjects() {
    // Goes past the direct parent, whose version stops at its slot limit.
    BaseGameManager::SetActiveHiddenObjects(); // NOLINT(bugprone-parent-virtual-call)
}

Task<> FindAllManager::AnimateCorrectObject(std::string id) {
    HiddenObjectView& view = *GetObject(id);
    view.Hit();
    activeHiddenObjects.Remove(id);
    return PlayFindEffects(view, 0, LevelCamera());
}

Revizidur::PopupSystem::PopupArgs FindAllManager::GetTimerAdditionalValues() const {
    // TimerPopup translates this tag and puts the text into its title.
    return {{"findAllTag", GetLevelModel().customData}};
}

} // namespace Com::Pelvanto::Nyra::Gameplay
