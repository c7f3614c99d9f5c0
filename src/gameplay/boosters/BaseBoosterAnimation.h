#pragma once

#include "core/util/Prelude.h"
#include "economy/currency/CurrencyType.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"

namespace Platform {
class Camera;
class ParticleSystem;
} // namespace Platform

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class BaseAnimatedInfoView;
class BoosterHolderView;
class MoveEffect;

/// The parts of the level's interface that a booster flies to.
struct BoosterStage {
    Ref<BoosterHolderView> boosterHolderView;
    Ref<Camera> uiCamera;
    std::vector<Ref<BaseAnimatedInfoView>> infoViews;
};

/// Presents a booster: it spins up in the middle of the screen and flies into its socket.
class BaseBoosterAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(BoosterStage value) { stage = std::move(value); }
    Economy::BoosterType Type() const { return boosterType; }
    /// Ends a moment after the booster has arrived.
    Task<> Play();

protected:
    /// What comes before the flight.
    virtual Sequence GetSequence();

    BoosterStage stage;

private:
    Sequence AppendMove(const Sequence& sequence);

    Economy::BoosterType boosterType = Economy::BoosterType::DoubleGain;
    Ref<ParticleSystem> burstEffect;
    Ref<Node> model;
    Ref<MoveEffect> moveEffect;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
