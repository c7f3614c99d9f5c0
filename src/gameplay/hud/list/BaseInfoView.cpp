/*
 * Gives a list view its link to the level manager, the world point that its own node covers, and a
 * name tag built from the level's story, its episode and an object's id.
 */
#include "gameplay/hud/list/BaseInfoView.h"

#include "core/util/ProjectConstants.h"
#include "gameplay/level/BaseGameManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Com::Pelvanto::Nyra::Gameplay {

void BaseInfoView::Initialize(BaseGameManager& manager) {
    baseGameManager = manager;
}

Vec3 BaseInfoView::GetInfoPosition(int /*index*/, const Camera& camera) const {
    return camera.ScreenToWorld(Canvas::LocalToScreen(GetNode(), Vec2(0)));
}

// Needs Initialize to have run, as the manager it reads is stored there.
std::string BaseInfoView::NameTag(std::string_view objectId) const {
    const LevelSystem::LevelModel& level = baseGameManager->GetLevelModel();
    return Util::Constants::ProjectConstants::SecretObjectName(level.storyId, level.episodeId, objectId);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
