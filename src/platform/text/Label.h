#pragma once

#include "platform/render/Graphic.h"
#include "platform/text/TextLayout.h"

#include <functional>
#include <limits>

namespace Platform {

/// Shows a text in its node's rectangle, sharp at any scale. Measuring needs no graphics context.
///
/// It understands <b>, <i>, <color=#rrggbb>, <size=48>, <size=80%>, <br> and <sprite=0> or <sprite name="Coin">,
/// which pick from its `sprites`. Anything else in angle brackets is shown as written.
class Label final : public Graphic {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    /// Moves the corners of a fresh layout's glyphs.
    using Warp = std::function<void(std::span<PlacedGlyph>)>;

    Label() : Graphic(false) {}
    void Describe(Fields& fields) override;

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    /// The text as it reads, without its tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);

    /// In code points, tags not counted.
    int CharacterCount() const;
    /// Hides the characters from this one on, without moving the others.
    int MaxVisibleCharacters() const { return maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int value) { maxVisibleCharacters = value; }

    /// Whether it spills out of its rectangle, or had to break a word, even at its smallest size.
    bool Overflows() const { return Layout().overflows; }
    /// The glyphs as they are drawn now, in the node's space.
    const TextLayout& Layout() const;
    /// Applies to every layout from now on. Whatever it captures must outlive the label or be weak.
    void SetWarp(Warp value);

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

protected:
    void Emit(DrawList& list, Color shade) override;

private:
    /// What has been worked out since the text or its style last changed.
    struct Cache {
        bool isLaidOut = false;
        Rect layoutRect;
        std::optional<float> preferredWidth;
        /// A width and the height that the text takes at it.
        std::optional<Vec2> wrappedSize;
    };

    void Invalidate();
    void EmitBackdrop(DrawList& list, Color color, Vec2 offset, float softness) const;
    void EmitFaces(DrawList& list, Color shade) const;

    std::string text;
    TextStyle style;
    std::vector<SpritePtr> sprites;
    /// The outline's width and the shadow's offset and softness are in canvas units at the style's size.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow;
    float shadowSoftness = 2;
    Color shadowColor{0, 0, 0, 0.55F};
    int maxVisibleCharacters = AllCharacters;
    Warp warp;
    mutable Cache cache;
    /// Outlives the cache, so that a text that changes is set again in the same storage.
    mutable TextLayout placed;
};

} // namespace Platform
