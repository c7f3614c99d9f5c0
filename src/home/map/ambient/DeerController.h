#pragma once

#include "home/map/ambient/AmbientSpawner.h"
#include "home/map/ambient/DeerAnimation.h"

namespace Com::Pelvanto::Nyra::Map {

/// Now and then sends one of its idle deer along one of its paths.
class DeerController final : public AmbientSpawner {
public:
    DeerController() : AmbientSpawner(1) {}

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Spawn(Lifetime& runs) override;
    Task<> SpawnDeer(Lifetime& run);

    std::vector<Ref<DeerAnimation>> pooledObjects;
    std::vector<DeerAnimationData> deerAnimationData;
    std::deque<Ref<DeerAnimation>> objectPool;
};

} // namespace Com::Pelvanto::Nyra::Map
