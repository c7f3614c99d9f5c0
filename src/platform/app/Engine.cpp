#include "platform/app/Engine.h"

#include <malloc.h>

namespace Platform {
namespace {

/// Blocks from this size on are mapped on their own, and so given back whole when freed.
constexpr int MappedBytes = 128 << 10;
/// Pools that the threads share. Each thread that meets a busy pool would otherwise get one of its own, and the
/// graphics driver and the workers are dozens of threads, each keeping what it freed.
constexpr int AllocatorPools = 4;
/// Free memory that a pool keeps at its top rather than give back. The graphics driver frees the memory that a frame
/// took and asks for it again in the next, and each page handed back would be faulted in anew; but every pool keeps
/// this much through the peak of a change of scene, and twice as much drew no faster.
constexpr int KeptBytes = 2 << 20;

} // namespace

Engine::Engine(const EngineOptions& options, const TimeSource& time)
    : dataFolder(options.dataFolder), preferences(dataFolder.Path()), scriptedWaits(time), loop(time),
      random(options.seed ? Random(*options.seed) : Random()),
      // With the content on this machine, as the stand-ins are, a missing cable takes nothing away.
      network(options.contentAddress.empty() ? Network(Reachability::LocalArea) : Network()), web(network),
      content(ContentPlaces::BesideProgram(dataFolder.Path(), options.contentAddress), web), window(options.window),
      renderer(window), audio(options.silent), standIns(dataFolder.Path()), world(services) {
    // Pictures are unpacked on many threads and freed on another. Left to itself, the allocator soon keeps such
    // blocks in its pools rather than mapping them, and those pools only grow from one scene to the next.
    mallopt(M_MMAP_THRESHOLD, MappedBytes);
    mallopt(M_ARENA_MAX, AllocatorPools);
    mallopt(M_TRIM_THRESHOLD, KeptBytes);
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
