/*
 * Lays out labels with real fonts and checks the plain text, the line count, the fit and the
 * number of quads drawn. MakeLabel puts each label into the world's scene, which keeps it alive,
 * so a test may hold references to a label or its layout while it makes further ones. Setters
 * change what the next layout holds, and the tests read the result through Layout, PlainText or
 * Draw.
 */
#include "platform/text/Label.h"

#include "support/ContentTest.h"

namespace {

using namespace Platform;

class LabelTest : public Testing::ContentTest {
protected:
    void SetUp() override { StartContent(); }

    Label& MakeLabel(std::string text, Vec2 size, const TextStyle& style = {}) {
        auto& label = world.Scene().AddChild("Label").Add<Label>();
        label.GetNode().SetSize(size);
        label.SetStyle(style);
        label.SetText(std::move(text));
        return label;
    }

    // Draws into a list of its own and counts the corners, four to a quad. Spaces add none, so the
    // count can be lower than that of the characters.
    static std::size_t QuadsDrawn(Label& label) {
        DrawList list(Mat4(1), {0, 0, 100, 100});
        label.Draw(list);
        return list.Vertices().size() / 4;
    }
};

TEST_F(LabelTest, HidesKnownTagsAndShowsAllElse) {
    // Known tags vanish, even a closing one without a partner, and br becomes a line break. An
    // unknown name, a size that is no number and an unfinished tag stay as text. Each broken UTF-8
    // byte turns into one replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>Ни</b><i>ра</i><br>ñ", "Нира\nñ"},
        {"<color=#ff0000><size=80%>a</size></color></color>", "a"},
        {"1 < 2 <u> <size=big> <sprite=0> <b", "1 < 2 <u> <size=big> <sprite=0> <b"},
        {"a\xff\xd0", "a\uFFFD\uFFFD"},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(MakeLabel(text, {2000, 500}).PlainText(), plain);
    }
    // With rich text off the tag is ordinary text, so it is shown and put into upper case too.
    EXPECT_EQ(MakeLabel("<b>ёñ", {500, 100}, {.uppercase = true, .richText = false}).PlainText(), "<B>ЁÑ");
}

TEST_F(LabelTest, FitsInItsOwnPreferredSize) {
    // The label has no size yet, so the preferred width must come from the text alone.
    Label& label = MakeLabel("The <size=90>brass</size> key was in the teapot", {});
    const float width = label.PreferredWidth();
    // The preferred width is exact: it holds the text on one line, and a single unit less makes it
    // wrap.
    for (const auto& [room, lines] : {std::pair(width, 1), std::pair(width - 1, 2), std::pair(width * 0.45F, 3)}) {
        label.GetNode().SetSize({room, label.PreferredHeight(room)});
        EXPECT_EQ(label.Layout().lineCount, lines);
        EXPECT_FALSE(label.Overflows());
    }
}

TEST_F(LabelTest, ShrinksRatherThanBreakAWord) {
    const std::string word = "Достопримечательность";
    EXPECT_TRUE(MakeLabel(word, {500, 300}).Overflows());
    // A lower limit of 55 is still too large for this word, so shrinking stops there and the
    // overflow is reported.
    EXPECT_TRUE(MakeLabel(word, {500, 300}, {.minSize = 55}).Overflows());

    const TextLayout& shrunk = MakeLabel(word, {500, 300}, {.minSize = 20}).Layout();
    EXPECT_FALSE(shrunk.overflows);
    EXPECT_EQ(shrunk.lineCount, 1);
    // The size goes down no further than needed, so the word nearly fills the 500 units.
    EXPECT_NEAR(shrunk.bounds.width, 500, 5);

    const TextLayout& cut = MakeLabel(word, {500, 80}, {.wrap = false, .ellipsis = true}).Layout();
    EXPECT_FALSE(cut.overflows);
    // The word has 21 letters, so fewer glyphs prove the cut, and more than 8 show that it did not
    // drop too much.
    EXPECT_THAT(cut.glyphs.size(), testing::AllOf(testing::Gt(8U), testing::Lt(21U)));
}

TEST_F(LabelTest, RevealsByCodePointWithoutCountingTags) {
    Label& label = MakeLabel("<b>Да</b>, fin ★", {900, 100});
    EXPECT_EQ(label.CharacterCount(), 9);
    // The plain text is "Да, fin ★", nine characters with two spaces. Four characters include the
    // first space and draw 3 quads, and all nine draw 7.
    for (const auto& [visible, quads] : {std::pair(0, 0U), {2, 2U}, {4, 3U}, {5, 4U}, {9, 7U}}) {
        label.SetMaxVisibleCharacters(visible);
        EXPECT_EQ(QuadsDrawn(label), quads);
    }
    // Glyph 0 is what a face gives for a character it lacks.
    EXPECT_NE(label.Layout().glyphs.back().glyph, 0U) << "the star comes from the fallback font";
}

} // namespace

TEST_F(LabelTest, ATextThatChangesIsSetAgainInItsOwnStorageAndAsIfAfresh) {
    const TextStyle style{.minSize = 20, .wrap = true, .ellipsis = true};
    const std::string texts[] = {"A long case of a missing key, which wraps and shrinks and is cut short at its end",
                                 "<b>0:59</b>", "1:00", "<color=#ff0000>Достопримечательность</color>", "0:58"};
    Label& label = MakeLabel(texts[0], {400, 130}, style);
    // The longest text comes first, so the storage has grown to its full size before its address
    // is noted. The shorter texts must then fit in without a new allocation.
    const PlacedGlyph* storage = label.Layout().glyphs.data();
    for (const std::string& text : texts) {
        label.SetText(text);
        const TextLayout& again = label.Layout();
        // A new label with the same text, size and style is the measure: nothing of the previous
        // text, such as its shrunken font size or its colours, may linger.
        const TextLayout& fresh = MakeLabel(text, {400, 130}, style).Layout();
        EXPECT_EQ(again.glyphs.data(), storage) << text;
        EXPECT_EQ(again.bounds, fresh.bounds) << text;
        EXPECT_EQ(again.fontSize, fresh.fontSize) << text;
        EXPECT_EQ(again.lineCount, fresh.lineCount) << text;
        EXPECT_EQ(again.overflows, fresh.overflows) << text;
        // Stops here if the counts differ, as the loop below indexes both lists by the length of
        // one.
        ASSERT_EQ(again.glyphs.size(), fresh.glyphs.size()) << text;
        for (std::size_t index = 0; index < fresh.glyphs.size(); ++index) {
            EXPECT_EQ(again.glyphs[index].corners, fresh.glyphs[index].corners) << text;
            EXPECT_EQ(again.glyphs[index].color, fresh.glyphs[index].color) << text;
        }
    }
}
