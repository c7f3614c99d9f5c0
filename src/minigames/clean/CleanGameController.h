#pragma once

#include "content/audio/PlayingSound.h"
#include "minigames/clean/DirtMask.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Subject.h"
#include "platform/async/Task.h"
#include "platform/inject/Container.h"
#include "platform/scene/Component.h"

namespace Platform {
class Image;
class Texture;
} // namespace Platform
namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Clean {

/// The root of one dirty thing's template. The dirt is drawn below `maskImage`, which masks it and shares this node's
/// centre. Positions are on the screen.
class CleanGameController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// An empty name takes the usual wiping sound.
    void Initialize(const std::string& sound);

    bool Contains(Vec2 position) const;
    void Paint(Vec2 position);
    /// The next paint starts a new stroke. The win is tested only when the finger was lifted.
    void EndPaint(bool isEnd);
    /// Ends the stroke and its sound, without testing for the win.
    void Interrupt();

    const Subject<>& OnPainted() const { return onPainted; }
    const Subject<>& OnGameOver() const { return onGameOver; }

private:
    void OnDestroy() override;

    Task<> StartSound(std::string name);
    void SetSoundPlaying(bool playing);
    void SetImage() const;

    Ref<Image> maskImage;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;

    std::optional<DirtMask> mask;
    std::shared_ptr<Texture> texture;
    Revizidur::AudioSystem::PlayingSound fxSource;
    /// Calls off a loop that is still loading, which nobody would be left to stop.
    CancellationSource soundRequest;
    bool isSoundPlaying = false;
    Subject<> onPainted;
    Subject<> onGameOver;
};

} // namespace Com::Pelvanto::Clean
