#include "platform/app/Engine.h"

namespace Platform {

Engine::Engine(const EngineOptions& options, const TimeSource& time)
    : dataFolder(options.dataFolder), preferences(dataFolder.Path()), loop(time),
      random(options.seed ? Random(*options.seed) : Random()),
      // With the content on this machine, as the stand-ins are, a missing cable takes nothing away.
      network(options.contentAddress.empty() ? Network(Reachability::LocalArea) : Network()), web(network),
      content(ContentPlaces::BesideProgram(dataFolder.Path(), options.contentAddress), web), window(options.window),
      renderer(window), audio(options.silent), standIns(dataFolder.Path()), world(services) {
    standIns.BindInto(services);
    loop.Leaving().Subscribe(*this, [this] { preferences.CatchUp(); });
}

Engine::~Engine() {
    // Everything stops running before anything that it might use is destroyed.
    GetLifetime().End();
    world.Clear();
    services.Shutdown();
    standIns.GetLifetime().End();
    loop.GetLifetime().End();
}

} // namespace Platform
