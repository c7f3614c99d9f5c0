// Texts with tags, as labels lay them out and draw them.

#include "fuzz/Fuzz.h"
#include "platform/assets/ContentStore.h"
#include "platform/assets/Network.h"
#include "platform/assets/WebClient.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextLayout.h"

#include <array>

namespace Fuzzing {

namespace {

using namespace Platform;

/// The game's own faces, and one sprite that a tag can place.
struct TextFixture : Fixture {
    Network network{Reachability::NotReachable};
    WebClient web{network};
    ContentStore content{ContentPlaces::BesideProgram(folder.Path()), web};
    Fonts fonts;
    std::vector<SpritePtr> sprites{std::make_shared<Sprite>("Key", SpriteFrame{.size = {40, 40}})};
};

/// The ways the interface sets its texts: words that wrap and shrink, a figure cut short, and a single line.
constexpr auto Styles = std::to_array<TextStyle>({
    {.minSize = 20},
    {.font = FontFamily::Sans, .size = 48, .bold = true, .uppercase = true, .ellipsis = true, .align = TextAlign::Left},
    {.size = 90, .italic = true, .wrap = false, .lineSpacing = 0.8F, .letterSpacing = 0.1F},
});

} // namespace

void RichText(std::string_view input) {
    static TextFixture fixture;
    for (const TextStyle& style : Styles) {
        const TextLayout layout = TextLayout::Fit(input, style, fixture.sprites, {0, 0, 900, 240});
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (!glyph.sprite) {
                fixture.fonts.Atlas().Find(*glyph.font, glyph.glyph);
            }
        }
        TextLayout::Measure(input, style, fixture.sprites, 500);
    }
}

} // namespace Fuzzing
