/*
 * Lays out and fills the tutorial's text, its bubble and the dark band from a Style on each Show.
 * SetNyraPadding only stores the side paddings, so it has to come before the Show that should use
 * them, and a customPadding in the style overrides it.
 */
#include "tutorials/overlay/TextPanel.h"

#include "content/language/LanguageBase.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::Tutorial {
namespace {

constexpr Color Brown{119 / 255.0F, 77 / 255.0F, 37 / 255.0F, 1};
constexpr float BareMargin = 120;

} // namespace

NYRA_COMPONENT(TextPanel)

void TextPanel::Describe(Fields& fields) {
    fields.Required("tutorialText", tutorialText);
    fields.Required("panel", panel);
    fields.Required("shadowPanel", shadowPanel);
}

void TextPanel::Show(std::string_view tag, const Style& style) {
    Node& node = GetNode();
    node.SetActive(true);
    tutorialText->SetColor(style.textColor.value_or(Brown));
    tutorialText->GetNode().Require<Revizidur::LanguageSystem::LanguageBase>().SetTagAndValues(tag, style.values);
    panel->SetActive(style.showPanel);

    // Words keep to their bubble; bare ones have the whole width.
    Node& words = tutorialText->GetNode();
    const float inset = style.showPanel ? 0.5F : 0;
    // With both anchors in the middle the size delta is the width itself, so a panel of 800 gives
    // words of 660. With anchors at both edges it is relative to the parent, so -240 leaves 120
    // free on each side.
    const float width = style.showPanel ? panel->Size().x - 2 * Margin : -2 * BareMargin;
    words.SetAnchors({inset, 0.5F}, {1 - inset, 0.5F});
    words.SetSizeDelta({width, words.SizeDelta().y});

    const Vec2 padding = style.customPadding.value_or(defaultCustomPadding);
    const float halfHeight = node.Size().y / 2;
    // Keeps the node's height around y: a height of 200 at y 100 gives offsets 0 and 200. The
    // right padding is negated because it is measured inwards from the right edge.
    node.SetOffsets({padding.x, style.y - halfHeight}, {-padding.y, style.y + halfHeight});

    const float edge = style.shadowPanelPositionTop ? 1 : 0;
    shadowPanel->SetActive(style.showShadowPanel);
    shadowPanel->SetAnchors({0, edge}, {1, edge});
    shadowPanel->SetLocalScale({1, style.shadowPanelPositionTop ? -1 : 1, 1});
}

void TextPanel::Hide() {
    SetActive(false);
    shadowPanel->SetActive(false);
}

void TextPanel::SetNyraPadding(NyraLocation location) {
    // The first number is the left padding and the second the right, so Left gives 600 and 70, and
    // None gives 70 on both sides.
    defaultCustomPadding = {location == NyraLocation::Left ? NyraWidth : Margin,
                            location == NyraLocation::Right ? NyraWidth : Margin};
}

} // namespace Com::Pelvanto::Nyra::Tutorial
