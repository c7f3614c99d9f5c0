/*
 * Dresses one dialog button from a WarningButton and turns its click into at most one run of the
 * button's action. Set stores the button and the close callback and starts the sprite loads, which
 * belong to `loads`. Click takes the stored button out again, calls the callback and then the
 * action, so it does nothing until the next Set.
 */
#include "ui/popups/warning/WarningButtonView.h"

#include "content/assets/IAssetLoader.h"
#include "content/language/LanguageBase.h"
#include "core/util/AtlasConstants.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::PopupSystem {
namespace {

constexpr float LabelOffset = 23;
constexpr float LabelOffsetBesideIcon = 100;

} // namespace

NYRA_COMPONENT(WarningButtonView)

void WarningButtonView::Describe(Fields& fields) {
    fields.Optional("image", image);
    fields.Optional("icon", icon);
    fields.Optional("text", text);
    fields.Action("Click", [this] { Click(); });
}

void WarningButtonView::Inject(Container& services) {
    services.Fill(assetLoader);
}

void WarningButtonView::Set(WarningButton button, std::function<void()> close) {
    // Comes before the new loads, so that a late sprite of the previous button cannot land on this
    // one.
    loads.Reset();
    SetActive(true);
    if (text && !button.tag.empty()) {
        text->SetTag(button.tag);
    }
    if (text && icon) {
        const bool hasIcon = !button.icon.empty();
        Node& label = text->GetNode();
        // The left offset alone changes: 100 beside an icon, 23 without one.
        label.SetOffsets({hasIcon ? LabelOffsetBesideIcon : LabelOffset, label.OffsetMin().y}, label.OffsetMax());
        icon->SetActive(hasIcon);
        if (hasIcon) {
            ShowSprite(icon, button.icon).OwnedBy(loads);
        }
    }
    if (image) {
        ShowSprite(image, fmt::format("Warning{}Button", button.buttonType)).OwnedBy(loads);
    }
    warningButton = std::move(button);
    closeAction = std::move(close);
}

void WarningButtonView::Click() {
    // Emptied before the callbacks run, so a second click finds nothing, even one made from inside
    // them.
    if (const std::optional<WarningButton> button = std::exchange(warningButton, std::nullopt)) {
        closeAction();
        if (button->action) {
            button->action();
        }
    }
}

Task<> WarningButtonView::ShowSprite(Ref<Image> target, std::string name) {
    SpritePtr sprite = co_await assetLoader->LoadSprite(Util::Constants::AtlasConstants::Common, name);
    target->SetSprite(std::move(sprite));
}

} // namespace Com::Pelvanto::Nyra::PopupSystem
