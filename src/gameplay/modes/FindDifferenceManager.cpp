/*
 * Sets up two copies of one picture and splits the differences between them at random. The order
 * of parents and cameras has to agree, as the first copy is the one that the slave camera shows. A
 * find is applied to both copies, whichever was tapped.
 */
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
    // The room's pixels count down from its top left, and the world's units up.
    const auto inWorld = [&picture](int x, int y, float outwards) {
        // One value widens both axes: a negative one moves the point left and down, a positive one
        // right and up. For x 200, y 300 and a value of 10, the offset is (210, -290) pixels
        // before the division.
        return Vec2(picture.x, picture.Max().y) +
               Vec2(static_cast<float>(x) + outwards, outwards - static_cast<float>(y)) / RoomPixelsPerUnit;
    };
    const RoomArea area = DifferenceArea;
    return Rect::FromCorners(inWorld(area.x, area.y + area.height, -DifferenceMargin),
                             inWorld(area.x + area.width, area.y, DifferenceMargin));
}

void FindDifferenceManager::Initialize(const EpisodeHolder& picture) {
    std::vector<HiddenObjectStatus> differences = hiddenObjects;
    Random::Get().Shuffle(differences);
    std::array<EpisodeHolder::Ids, Count> missing;
    for (size_t i = 0; i < differences.size(); ++i) {
        // With five differences, 5 / 2 gives 2, so two go into the first set and three into the
        // second; a single one goes into the second.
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
    // Relies on GetObjects giving the first copy's view first, so that each effect plays through
    // the camera showing that copy.
    return WhenAll(PlayFindEffects(*views.front(), 0, slaveCamera->GetCamera()),
                   PlayFindEffects(*views.back(), 0, LevelCamera()));
}

} // namespace Com::Pelvanto::Nyra::Gameplay
