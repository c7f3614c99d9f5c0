#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/scene/SceneInstaller.h"

namespace Platform {
struct Engine;
}
namespace Com::Pelvanto::Nyra::TopBar {
class TopCanvas;
}

namespace Com::Pelvanto::Nyra::Installer {

/// The one place where the game's services are wired together. It stands on the root of the template
/// "ProjectContext", whose nodes outlive every scene.
class ProjectInstaller final : public SceneInstaller {
public:
    /// Starts the game on `engine`. Ends, a few frames later, when the services exist.
    static Task<> Start(Engine& engine);

    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Ref<TopBar::TopCanvas> topCanvas;
};

} // namespace Com::Pelvanto::Nyra::Installer
