#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Subject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class Camera;
class Collider;
class SpriteRenderer;
} // namespace Platform

namespace Com::Pelvanto::Nyra::Gameplay {

/// One thing in an episode's picture that a level can show, as a target or as a decoy.
class HiddenObjectView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Notes where the object lies, and leaves it switched off and no target. Call it before anything else.
    void Initialize();

    const std::string& Id() const { return id; }
    int Point() const { return point; }
    /// Its share of the level's time, in seconds.
    float Time() const { return time; }
    /// Its tap shape in the world, as it was at Initialize.
    const Rect& GetBounds() const { return bounds; }
    const SpritePtr& GetShadowImage() const;
    bool IsOnScreen(const Camera& camera) const;

    /// Whether a tap on it can count as a find.
    bool IsTarget() const { return isTarget; }
    virtual void SetIsTarget(bool value) { isTarget = value; }

    /// Switches the object on or off. One that is off is not drawn and takes no taps.
    void Show(bool active);
    /// Decides only whether it is drawn: an invisible object still takes taps.
    void SetVisible(bool visible);
    bool IsVisible() const;

    /// Starts a wobble that comes again every few seconds, or stops it and straightens the object.
    void Shake(bool enable);
    bool IsShaking() const { return shakeTween.IsActive(); }

    /// Announces that the object has been found, fades it out and switches it off.
    void Hit();
    const Subject<HiddenObjectView&>& OnFound() const { return onFound; }

private:
    void FindMissingParts();
    void FadeOut();

    std::string id;
    int point = 0;
    float time = 0;
    Ref<Collider> baseCollider;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    std::vector<Ref<Animator>> animators;

    Tween shakeTween;
    Vec3 rotation{0};
    Rect bounds;
    bool isTarget = false;
    Subject<HiddenObjectView&> onFound;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
