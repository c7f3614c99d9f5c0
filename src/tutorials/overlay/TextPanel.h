#pragma once

#include "core/util/Prelude.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}

namespace Com::Pelvanto::Nyra::Tutorial {

enum class NyraLocation { None, Left, Right };

/// What the tutorial says: in a speech bubble, or bare over a dark band.
class TextPanel final : public Component {
public:
    struct Style {
        std::vector<std::string> values;
        bool showPanel = true;
        std::optional<Color> textColor;
        bool showShadowPanel = false;
        bool shadowPanelPositionTop = true;
        /// Above the middle of the screen.
        float y = 0;
        /// From the left and the right edge; by default, clear of the heroine.
        std::optional<Vec2> customPadding;
    };

    void Describe(Fields& fields) override;

    void Show(std::string_view tag, const Style& style);
    void Hide();
    void SetNyraPadding(NyraLocation location);

private:
    static constexpr float Margin = 70;
    static constexpr float NyraWidth = 600;

    Ref<Label> tutorialText;
    Ref<Node> panel;
    Ref<Node> shadowPanel;
    Vec2 defaultCustomPadding{Margin};
};

} // namespace Com::Pelvanto::Nyra::Tutorial
