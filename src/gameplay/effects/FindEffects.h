#pragma once

#include "core/util/MemoryPool.h"
#include "gameplay/effects/FoundEffect.h"
#include "gameplay/effects/MoveEffect.h"

namespace Com::Pelvanto::Nyra::Gameplay {

/// Celebrates finds, any number at a time, with effects from the scene's pools.
class FindEffects final : public Owner {
public:
    FindEffects(Revizidur::Pool::MonoMemoryPool<FoundEffect>& foundEffectPool,
                Revizidur::Pool::MonoMemoryPool<MoveEffect>& moveEffectPool)
        : foundEffectPool(foundEffectPool), moveEffectPool(moveEffectPool) {}

    /// A burst on the object and a trail from it. Ends when both have.
    Task<> Play(Rect objectBounds, std::function<Vec2()> destination);

private:
    Revizidur::Pool::MonoMemoryPool<FoundEffect>& foundEffectPool;
    Revizidur::Pool::MonoMemoryPool<MoveEffect>& moveEffectPool;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
