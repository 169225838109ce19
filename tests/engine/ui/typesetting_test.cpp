/*
 * Checks how text is split into lines, how tags style letters, how text shrinks to its box, and
 * how glyph pages are replaced when full. Lines flattens a layout into one string so that line
 * breaks can be compared at a glance.
 */
#include "engine/ui/text/text_block.h"
#include "support/engine_test.h"

namespace {

using TypesettingTest = EngineTest;

/// The visible letters, with a bar wherever a new line starts.
std::u32string Lines(const TextLayout& layout) {
    std::u32string lines;
    std::optional<float> baseline;
    for (const PlacedLetter& letter : Typeset(layout)) {
        // y grows upwards, so a lower pen means the next line. Blanks are not among the placed
        // letters.
        if (baseline && letter.pen.y < *baseline) lines += U'|';
        baseline = letter.pen.y;
        lines += letter.code;
    }
    return lines;
}

TEST_F(TypesettingTest, LinesBreakAtBlanksAndIdeographsAndOddTextIsShownAsItIs) {
    // The box holds four ideographs of size 10. A comma may not start a line, so the fourth moves
    // down with it. Unknown or unmatched tags stay as text, and a character cut short shows as a
    // single question mark.
    const std::pair<std::string, std::u32string> cases[] = {
        {"a\nb", U"a|b"},
        {"one two three", U"onetwo|three"},
        {"unbreakable", U"unbreakable"},
        {"画一个轮，出发", U"画一个|轮，出发"},
        {"<color=#ff0000>a</color>b", U"ab"},
        {"1<2 <b>", U"1<2<b>"},
        {"</size>", U"</size>"},
        {"a\xe5\x85", U"a?"},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Lines({.text = text, .readsTags = true, .fontSize = 10, .box = {45, 100}, .wrap = true}),
                  lines);
    }
}

TEST_F(TypesettingTest, TagsNestAndOnlyRichTextReadsThem) {
    const std::string text = "<color=#ff0000><size=50%>a<color=#0000ff00>b</color></size>c</color>d";
    const std::vector<Letter> letters = ReadLetters(text, true);
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_TRUE(letters[0].color == Rgb(0xff0000) && letters[0].size == 0.5f);
    EXPECT_TRUE(letters[1].color == Rgb(0x0000ff, 0));
    EXPECT_TRUE(letters[2].color == Rgb(0xff0000) && letters[2].size == 1);
    EXPECT_FALSE(letters[3].color);
    // The text is plain ASCII, so one letter per byte is right when the tags are not read.
    EXPECT_EQ(ReadLetters(text, false).size(), text.size());
}

TEST_F(TypesettingTest, TextShrinksNoMoreThanItMust) {
    const auto letters =
        Typeset({.text = "关卡关卡", .fontSize = 50, .box = {100, 100}, .shrinkToFit = true});
    // Four ideographs in a width of 100 allow at most 25 each, and the result may fall only
    // slightly below.
    EXPECT_NEAR(letters.at(0).fontSize, 24.4f, 0.7f);
}

TEST_F(TypesettingTest, AFullAtlasTurnsItsPageAndLeavesEarlierTextIntact) {
    GlyphAtlas atlas(128, false);
    TextBlock first;
    TextBlock second;
    first.Update({{.text = "关卡", .fontSize = 50}, 0, 1}, atlas);
    second.Update({{.text = "画个轮子", .fontSize = 50}, 0, 1}, atlas);

    EXPECT_EQ(second.Faces().size(), 4u);
    EXPECT_NE(first.Page(), second.Page());
    // The first block still holds its old page, and the inked bytes show that it was not cleared
    // for reuse.
    EXPECT_THAT(first.Page()->Bytes(), testing::Contains(255));
}

}  // namespace
