#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Subject.h"
#include "platform/async/Task.h"
#include "platform/inject/Container.h"
#include "platform/scene/Component.h"

namespace Platform {
class Sprite;
class SpriteRenderer;
} // namespace Platform
namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::MatchTwo {

/// One card of the pairs game. It turns about its upright axis, and shows whichever side faces the camera.
class Card final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(std::shared_ptr<Sprite> backSprite, std::shared_ptr<Sprite> faceSprite, int pairId);
    /// Lays a mark over the face.
    void SetSecret(std::shared_ptr<Sprite> sprite);

    /// The same for both cards of a pair.
    int Id() const { return id; }
    bool IsFound() const { return isFound; }

    /// Publishes OnClick, unless the card has been found.
    void Click();
    const Subject<>& OnClick() const { return onClick; }

    Task<> FlipFront();
    Task<> FlipBack();
    /// Marks it as found at once, and lets it vanish.
    void Found();

private:
    Task<> Flip(float degrees);
    void Turn(float degrees);

    Ref<SpriteRenderer> back;
    Ref<SpriteRenderer> front;
    Ref<SpriteRenderer> secret;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
    Subject<> onClick;
    int id = 0;
    bool isFound = false;
};

} // namespace Com::Pelvanto::MatchTwo
