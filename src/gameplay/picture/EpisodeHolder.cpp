/*
 * Prepares one shared picture for a level by resetting its objects and then applying the level's
 * sets of ids. The targets gathered on the way are what the totals add up, so both totals are zero
 * until Initialize has run. Readiness also needs the component's own start, in either order.
 */
#include "gameplay/picture/EpisodeHolder.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(EpisodeHolder)

void EpisodeHolder::Describe(Fields& fields) {
    fields.Required("hiddenObjectList", hiddenObjectList);
}

void EpisodeHolder::Initialize(const Ids& activeObjects, const Ids& targetObjects, const Ids& invisibleObjects) {
    // Without this, a second level on the same picture would count the earlier targets in its
    // totals.
    targetViews.clear();
    for (const auto& view : hiddenObjectList) {
        // Has to come first, as it switches the object off and clears its target mark; an object
        // in none of the sets stays that way.
        view->Initialize();
        if (activeObjects.contains(view->Id())) {
            view->Show(true);
        }
        if (targetObjects.contains(view->Id())) {
            view->SetIsTarget(true);
            targetViews.push_back(view);
        }
        if (invisibleObjects.contains(view->Id())) {
            view->SetVisible(false);
        }
    }
    isInitialized = true;
}

HiddenObjectView* EpisodeHolder::Find(std::string_view id) const {
    const auto found = std::ranges::find_if(hiddenObjectList, [id](const auto& view) { return view->Id() == id; });
    return found == hiddenObjectList.end() ? nullptr : found->Get();
}

int EpisodeHolder::GetTotalPoints() const {
    int total = 0;
    for (const auto& view : targetViews) {
        total += view->Point();
    }
    return total;
}

float EpisodeHolder::GetTotalTime() const {
    float total = 0;
    for (const auto& view : targetViews) {
        total += view->Time();
    }
    return total;
}

} // namespace Com::Pelvanto::Nyra::Gameplay
