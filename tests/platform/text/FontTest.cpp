/*
 * Compares distance fields that were prepared ahead with those a font draws from its face, pixel
 * by pixel. The fixture loads two blobs: the first is the face, the second its prepared fields. A
 * font built from the face alone serves as the measure, and the tests vary where the other font
 * gets its fields or its face from. What they share is the rule that the source must not change
 * the result, unless valid prepared fields say otherwise.
 */
#include "platform/text/Font.h"

#include "support/ContentTest.h"

namespace {

using namespace Platform;
using ::testing::ElementsAreArray;

class FontTest : public Testing::ContentTest {
protected:
    void SetUp() override {
        StartContent();
        blobs = ContentStore::Get().ReadNow("Serif", AssetType::Font).blobs;
        // A fatal failure in SetUp skips the test body, so the tests can index both blobs freely.
        ASSERT_EQ(blobs.size(), 2);
    }

    // Shapes the text and keeps the glyphs that have some width. A space has an empty box and thus
    // no field to compare.
    static std::vector<unsigned> GlyphsOf(const Font& font, std::u32string_view text) {
        std::vector<unsigned> glyphs;
        std::vector<ShapedGlyph> shapedGlyphs;
        font.Shape(text, shapedGlyphs);
        for (const ShapedGlyph& shaped : shapedGlyphs) {
            if (font.Box(shaped.glyph).width > 0) {
                glyphs.push_back(shaped.glyph);
            }
        }
        return glyphs;
    }

    // Takes the glyph numbers from the drawn font and asks both fonts for them, so both must hold
    // the same face. The sizes are asserted first, since pixels of fields of unlike size could not
    // be matched up.
    static void ExpectSameFields(const Font& font, const Font& drawn, std::u32string_view text) {
        for (const unsigned glyph : GlyphsOf(drawn, text)) {
            SCOPED_TRACE(glyph);
            const Bitmap expected = drawn.RenderDistanceField(glyph);
            const Bitmap field = font.RenderDistanceField(glyph);
            ASSERT_EQ(field.Width(), expected.Width());
            ASSERT_EQ(field.Height(), expected.Height());
            EXPECT_THAT(field.Pixels(), ElementsAreArray(expected.Pixels()));
        }
    }

    std::vector<std::string> blobs;
};

TEST_F(FontTest, TheBakedFieldsAreThoseThatWouldBeDrawn) {
    const Font baked(blobs[0], blobs[1]);
    const Font drawn(blobs[0]);
    // Figures and letters of all three languages, a mark beyond them, and one that only the other face has.
    ExpectSameFields(baked, drawn, U"Aj9é¿Жё—№→ ");
}

TEST_F(FontTest, APreparedFieldIsTakenAsItStands) {
    const Font drawn(blobs[0]);
    std::string fields = drawn.PrepareFields(std::u32string_view(U"A"));
    // Flipping the top bit shifts the last byte by 128, a change that drawing would never produce.
    // If it shows up in the result, the field was taken from the prepared data.
    fields.back() = static_cast<char>(fields.back() ^ 0x80);
    const Font font(blobs[0], fields);

    const unsigned glyph = GlyphsOf(drawn, U"A").at(0);
    const Bitmap field = font.RenderDistanceField(glyph);
    const Bitmap expected = drawn.RenderDistanceField(glyph);
    EXPECT_EQ(field.Pixels().back().a, expected.Pixels().back().a ^ 0x80);
    // The last pixel is left out, as it is the one that was changed.
    EXPECT_TRUE(std::equal(field.Pixels().begin(), field.Pixels().end() - 1, expected.Pixels().begin()));
}

TEST_F(FontTest, AFaceSeenInItsBundleFileShapesAndDrawsAsOneInMemory) {
    // The face as the game opens it, from a bundle whose file it is read from, and with no prepared fields.
    const Bundle bundle = ContentStore::Get().ReadNow("Serif", AssetType::Font);
    ASSERT_TRUE(bundle.file);
    ASSERT_EQ(bundle.offsets.size(), 2);
    // Files are mapped from page boundaries. A face that starts inside a page tests that the
    // mapping finds its way to the right byte, which an offset such as 8192 would not.
    ASSERT_NE(bundle.offsets[0] % 4096, 0U) << "the face would begin on a page of its own";
    // The font takes ownership of the mapping, so the face stays readable for as long as the font
    // lives.
    const Font seen(std::make_unique<const FileMapping>(*bundle.file, bundle.offsets[0], bundle.blobs[0].size()), {});
    const Font drawn(blobs[0]);
    const std::u32string_view text = U"Aj9é¿Жё—№→ ";
    EXPECT_EQ(GlyphsOf(seen, text), GlyphsOf(drawn, text));
    ExpectSameFields(seen, drawn, text);
}

TEST_F(FontTest, DamagedOrStaleFieldsAreDrawnInstead) {
    const Font drawn(blobs[0]);
    std::string stale = blobs[1];
    // Changes the first byte and leaves the rest whole, so the data has the right length but must
    // still be turned down.
    stale[0] = static_cast<char>(stale[0] + 1);
    std::string hugeCount = blobs[1];
    // Read as a little-endian number, these four bytes are 2147483647, far more than the data
    // could hold. Trusting it would lead to reads past the end.
    hugeCount.replace(4, 4, "\xff\xff\xff\x7f");
    for (const std::string& fields : {std::string(), std::string("abc"), blobs[1].substr(0, blobs[1].size() / 2),
                                      blobs[1].substr(0, 12), stale, hugeCount}) {
        SCOPED_TRACE(fields.size());
        // Building the font must not throw for any of these inputs, and the fields must equal the
        // drawn ones.
        ExpectSameFields(Font(blobs[0], fields), drawn, U"Aж");
    }
}

} // namespace
