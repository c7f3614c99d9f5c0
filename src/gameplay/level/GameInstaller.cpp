/*
 * Fills a level scene's container with two effect pools and six service types. The pools are
 * members that the scene must supply through Describe, whereas the services are bound by type
 * alone.
 */
#include "gameplay/level/GameInstaller.h"

#include "gameplay/effects/FindEffects.h"
#include "gameplay/level/EpisodeSound.h"
#include "gameplay/level/LevelAnalytics.h"
#include "gameplay/level/LevelEnding.h"
#include "gameplay/level/LevelPopups.h"
#include "gameplay/level/PictureLoader.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(GameInstaller)

void GameInstaller::Describe(Fields& fields) {
    fields.Required("foundEffectPool", foundEffectPool);
    fields.Required("moveEffectPool", moveEffectPool);
}

// The pools are bound as existing instances because their contents come from this component's
// scene fields, which a pool made by the container would lack.
void GameInstaller::InstallBindings(Container& container) {
    container.BindInstance(foundEffectPool);
    container.BindInstance(moveEffectPool);
    container.Bind<FindEffects>();
    container.Bind<PictureLoader>();
    container.Bind<EpisodeSound>();
    container.Bind<LevelAnalytics>();
    container.Bind<LevelPopups>();
    container.Bind<LevelEnding>();
}

} // namespace Com::Pelvanto::Nyra::Gameplay
