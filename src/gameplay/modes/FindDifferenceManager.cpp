#include "gameplay/modes/FindDifferenceManager.h"

#include "gameplay/camera/DifferenceArea.h"
#include "gameplay/camera/SlaveCamera.h"
#include "gameplay/picture/HiddenObjectView.h"
#include "platform/async/Wait.h"
#include "platform/math/Random.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(FindDifferenceManager)

void FindDifferenceManager::Describe(Fields& fields) {
    BaseGameManager::Describe(fields);
    fields.Required("slaveCamera", slaveCamera);
    fields.Required("objectParents", objectParents);
}

Rect FindDifferenceManager::AlwaysInView(const Rect& picture) const {
    const RoomArea area = DifferenceArea;
    const Vec2 topLeft = Vec2(picture.x, picture.Max().y) + Vec2(static_cast<float>(area.x) - DifferenceMargin,
                                                                 DifferenceMargin - static_cast<float>(area.y)) /
                                                                RoomPixelsPerUnit;
    const Vec2 size = Vec2(static_cast<float>(area.width), static_cast<float>(area.height)) + 2 * DifferenceMargin;
    return Rect::FromCorners(topLeft - Vec2(0, size.y / RoomPixelsPerUnit),
                             topLeft + Vec2(size.x / RoomPixelsPerUnit, 0));
}

void FindDifferenceManager::Initialize(const EpisodeHolder& picture) {
    std::vector<HiddenObjectStatus> differences = hiddenObjects;
    Random::Get().Shuffle(differences);
    std::array<EpisodeHolder::Ids, Count> missing;
    for (size_t i = 0; i < differences.size(); ++i) {
        missing[i < differences.size() / Count ? 0 : 1].insert(differences[i].id);
    }
    for (size_t copy = 0; copy < Count; ++copy) {
        CreateHolder(picture, *objectParents.at(copy), missing[copy]);
    }
}

Task<> FindDifferenceManager::AnimateCorrectObject(std::string id) {
    const HiddenObjectViews views = GetObjects(id);
    for (const Ref<HiddenObjectView>& view : views) {
        view->Hit();
    }
    activeHiddenObjects.Remove(id);
    return WhenAll(PlayFindEffects(*views.front(), 0, slaveCamera->GetCamera()),
                   PlayFindEffects(*views.back(), 0, LevelCamera()));
}

} // namespace Com::Pelvanto::Nyra::Gameplay
