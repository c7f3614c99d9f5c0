#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/SceneInstaller.h"

namespace Com::Pelvanto::Nyra::MetaGame {

/// Binds the rules of the repair game for the home scene.
class MetaGameInstaller final : public SceneInstaller {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
