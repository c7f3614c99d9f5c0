#pragma once

#include "core/util/MemoryPool.h"
#include "gameplay/effects/FoundEffect.h"
#include "gameplay/effects/MoveEffect.h"
#include "platform/scene/SceneInstaller.h"

namespace Com::Pelvanto::Nyra::Gameplay {

/// Binds the services and the effect pools of a level scene.
class GameInstaller final : public SceneInstaller {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Revizidur::Pool::MonoMemoryPool<FoundEffect> foundEffectPool;
    Revizidur::Pool::MonoMemoryPool<MoveEffect> moveEffectPool;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
