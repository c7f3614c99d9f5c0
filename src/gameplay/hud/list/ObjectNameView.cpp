/*
 * Runs one name slot, whose stored id tells others what it holds. SetObject puts a name up at
 * once, while UpdateTag starts a flip that changes the text when the card is edge on. An empty id
 * makes the slot vacant, at once or after the card has left.
 */
#include "gameplay/hud/list/ObjectNameView.h"

#include "content/language/LanguageBase.h"
#include "gameplay/level/BaseGameManager.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr float Dim = 200.0F / 255;
constexpr float DimAlpha = 128.0F / 255;
constexpr Color Lit{1, 1, 1, 1};

} // namespace

NYRA_COMPONENT(ObjectNameView)

void ObjectNameView::Describe(Fields& fields) {
    BaseAnimatedInfoView::Describe(fields);
    fields.Required("languagedText", languagedText);
    fields.Required("text", text);
    fields.Required("image", image);
}

void ObjectNameView::SetObject(std::string objectId) {
    currentId = std::move(objectId);
    if (!currentId.empty()) {
        languagedText->SetTag(NameTag(currentId));
    }
    Show(!currentId.empty());
    SetObjectImage(currentId);
}

void ObjectNameView::UpdateTag(std::string objectId) {
    // Stored before the flip, so that a lookup by ObjectId matches the new id while the old name
    // still shows.
    currentId = std::move(objectId);
    UpdateAnimation().Forget();
    SetObjectImage(currentId);
}

void ObjectNameView::EnableObjectName(bool enable) {
    // Both are darkened, but only the image also turns half transparent.
    image->SetTint(enable ? Lit : Color{Dim, Dim, Dim, DimAlpha});
    text->SetTint(enable ? Lit : Color{Dim, Dim, Dim, 1});
}

Task<> ObjectNameView::DisableObjectNameAnimation() {
    EnableObjectName(false);
    co_await Delay(BoosterTweenTime);
    EnableObjectName(true);
}

Task<> ObjectNameView::UpdateAnimation() {
    co_await FadeOut();
    // The id is read after the wait, so a flip shows the latest one even if it changed during the
    // turn.
    if (currentId.empty()) {
        co_await DisableAnim();
        Show(false);
    } else {
        languagedText->SetTag(NameTag(currentId));
        co_await FadeIn();
    }
}

Task<> ObjectNameView::DisableAnim() {
    text->SetActive(false);
    return BaseAnimatedInfoView::DisableAnim();
}

} // namespace Com::Pelvanto::Nyra::Gameplay
