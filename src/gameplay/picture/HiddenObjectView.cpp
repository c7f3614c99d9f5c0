/*
 * Takes one object of the picture from setup to find. Initialize collects its parts and puts it
 * into a known resting state, from which later calls switch it on, make it a target or set it
 * wobbling. Hit announces the find and leaves the object off, at once or after a fade.
 */
#include "gameplay/picture/HiddenObjectView.h"

#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Tweens.h"
#include "ui/layout/Visibility.h"

namespace Com::Pelvanto::Nyra::Gameplay {
namespace {

constexpr float ShakePauseSeconds = 4;
constexpr float ShakeSeconds = 0.6F;
constexpr Tweens::Shake Wobble{.strength = 40, .vibrato = 5, .randomness = 75};
constexpr float FadeSeconds = 0.3F;

template <class Part>
void FindIfEmpty(std::vector<Ref<Part>>& parts, Node& node) {
    // Parts given in the fields win; the search is a fallback for an empty list.
    if (parts.empty()) {
        const std::vector<Part*> found = node.GetAllInChildren<Part>(true);
        parts.assign(found.begin(), found.end());
    }
}

} // namespace

NYRA_COMPONENT(HiddenObjectView)

void HiddenObjectView::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Optional("point", point);
    fields.Optional("time", time);
    fields.Optional("baseCollider", baseCollider);
    fields.Optional("spriteRenderers", spriteRenderers);
    fields.Optional("animators", animators);
}

void HiddenObjectView::Initialize() {
    FindMissingParts();
    // Has to precede Show(false), which by way of Shake(false) writes this rotation back to the
    // node; the zero default would straighten a tilted object.
    rotation = GetNode().LocalAngles();
    bounds = baseCollider->Bounds();
    Show(false);
    SetVisible(true);
    SetIsTarget(false);
}

const SpritePtr& HiddenObjectView::GetShadowImage() const {
    return spriteRenderers.at(0)->GetSprite();
}

bool HiddenObjectView::IsOnScreen(const Camera& camera) const {
    return TransformExtensions::IsVisible(GetNode(), camera);
}

void HiddenObjectView::Show(bool active) {
    SetActive(active);
    if (!active) {
        Shake(false);
    }
}

void HiddenObjectView::SetVisible(bool visible) {
    for (const auto& renderer : spriteRenderers) {
        renderer->SetEnabled(visible);
    }
}

bool HiddenObjectView::IsVisible() const {
    // The first renderer speaks for them all, since SetVisible sets them together. With no
    // renderer, at() throws.
    return spriteRenderers.at(0)->IsEnabled();
}

void HiddenObjectView::Shake(bool enable) {
    shakeTween.Kill();
    // A wobble killed midway can leave the node tilted, so the resting rotation is put back.
    GetNode().SetLocalAngles(rotation);
    if (enable) {
        // The pause comes first, so the first wobble starts after 4 seconds and a full loop lasts
        // 4.6.
        shakeTween = Sequence(*this)
                         .AppendInterval(ShakePauseSeconds)
                         .Append(Tweens::ShakeRotation(GetNode(), ShakeSeconds, Wobble))
                         .SetLoops(Tween::Forever);
    }
}

void HiddenObjectView::Hit() {
    // Published before the fade, so a ConditionalHiddenObjectView waiting for this object appears
    // as it starts to go.
    onFound.Publish(*this);
    if (IsVisible()) {
        FadeOut();
    } else {
        Show(false);
    }
}

void HiddenObjectView::FindMissingParts() {
    if (!baseCollider) {
        baseCollider = GetNode().Require<Collider>();
    }
    FindIfEmpty(spriteRenderers, GetNode());
    FindIfEmpty(animators, GetNode());
}

void HiddenObjectView::FadeOut() {
    for (const auto& animator : animators) {
        animator->SetEnabled(false);
    }
    const Sequence fades(*this);
    for (const auto& renderer : spriteRenderers) {
        // Inserted at time 0, the fades run together and take 0.3 seconds in all, however many
        // renderers there are.
        fades.Insert(0, Tweens::Fade(*renderer, 0, FadeSeconds));
    }
    fades.OnComplete(*this, [this] {
        for (const auto& renderer : spriteRenderers) {
            // Initialize does not restore the colour, so without this the object would still be
            // transparent when a later level shows it.
            renderer->SetColor({1, 1, 1, 1});
        }
        Show(false);
    });
}

} // namespace Com::Pelvanto::Nyra::Gameplay
