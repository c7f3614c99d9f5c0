/*
 * Binds the music and sound effect channels, each with a factory that makes its playback units
 * under a node of its own. These nodes hang below one AudioParent node in the world's persistent
 * root, which the first channel to be built creates and later ones find again.
 */
#include "content/audio/AudioInstaller.h"

#include "content/assets/IAssetLoader.h"
#include "content/audio/ReportingChannel.h"
#include "platform/inject/Container.h"
#include "platform/scene/World.h"

namespace Com::Pelvanto::Nyra::AudioSystem::AudioInstaller {
namespace {

using namespace Revizidur::AudioSystem;

Node& CreateSourceParent(std::string name) {
    constexpr std::string_view AudioParent = "AudioParent";
    Node& root = World::Get().Persistent();
    Node* existing = root.Find(AudioParent);
    return (existing != nullptr ? *existing : root.AddChild(std::string(AudioParent))).AddChild(std::move(name));
}

template <class Controller, class Interface>
void InstallController(Container& container, const std::string& parentName) {
    // The node is created inside the factory, so the World is not touched until the container
    // builds the channel.
    container.BindFactory<Controller, Interface>([parentName](Container& services) {
        return services.Create<Controller>(FxSourceFactory(CreateSourceParent(parentName)));
    });
}

} // namespace

void Install(Container& container, const AudioConfig& audioConfig) {
    // The lambda holds a copy, so the caller's config need not outlive this call. The copies still
    // share one mixer through its pointer, which lets both channels act on the same one.
    container.BindFactory<AudioConfig>(
        [audioConfig](Container&) { return std::make_unique<AudioConfig>(audioConfig); });
    InstallController<MusicControllerExtended, IMusicController>(container, "MusicParent");
    InstallController<SoundController2dExtended, ISoundController2d>(container, "Sound2dPool");
}

} // namespace Com::Pelvanto::Nyra::AudioSystem::AudioInstaller
