#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Binds the services that belong to its scene, before any component of the scene is injected.
class SceneInstaller : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace Platform
