/*
 * Checks UTF-8 decoding, the fonts, colour tags, line breaking and the shrinking of text. WidthOf
 * measures a text without limiting its room, and the tests compare such widths with one another,
 * so they need no exact figures from the fonts. Text components are judged by the block they have
 * laid out.
 */
#include "engine/ui/Text.h"

#include <filesystem>

#include "engine/scene/Resources.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Utf8.h"
#include "support/TempFolder.h"

namespace {

using TextTest = CanvasTest;

float WidthOf(std::string_view text) {
    return TextBlock(text, {}, Vec2(0)).size().x;
}

TEST(Utf8Test, CountsAndCutsWholeCharacters) {
    EXPECT_EQ(CharacterCount("aé网🎾"), 4);
    EXPECT_EQ(FirstCharacters("aé网🎾", 3), "aé网");
    EXPECT_EQ(FirstCharacters("网球", 9), "网球");
    std::string_view broken = "\xE7\xBDz\xE7";
    // The text holds two bytes of a three-byte character, then z, then one more such start. Each
    // stray byte yields one replacement character, and the z between them is still read.
    for (const char32_t expected : {U'\uFFFD', U'\uFFFD', U'z', U'\uFFFD'}) EXPECT_EQ(TakeCharacter(broken), expected);
    EXPECT_TRUE(broken.empty());
}

TEST_F(TextTest, TheFontsCoverBothLanguagesAndKern) {
    EXPECT_TRUE(Fonts::Get().Has(U'A'));
    EXPECT_TRUE(Fonts::Get().Has(U'网'));
    EXPECT_FALSE(Fonts::Get().Has(U'🎾'));
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
}

TEST_F(TextTest, OnlyWellFormedTagsAreHidden) {
    EXPECT_EQ(WidthOf("a<color=#FFEE0B>b<color=#00000080>c</color></color>"), WidthOf("abc"));
    // A hidden tag would leave about the width of a single a; shown as text, it is far wider.
    for (const char* text : {"a<color=oops>", "a<color=#FFEE0B", "a</color>"}) {
        EXPECT_GT(WidthOf(text), 4 * WidthOf("a")) << text;
    }
}

TEST_F(TextTest, LinesBreakWhereTheLanguageAllows) {
    struct Case {
        const char *text, *room, *widestLine;
        int lines;
    };
    const Case cases[] = {
        {"one two\nthree", "one two three four", "one two", 2},
        {"good shot again", "good shot ag", "good shot", 2},
        {"网球网球网", "网球网", "网球网", 2},
        {"网球网。", "网球网", "网球", 2},
        {"mmmmm", "mm", "mm", 3},
    };
    for (const auto& [text, room, widestLine, lines] : cases) {
        // The room is the width of a sample text. A full stop may not begin a line, so 网球网。 breaks
        // before its third character although three would fit, while mmmmm has no place to break
        // and is cut into 2, 2 and 1.
        const TextBlock block(text, {.wrap = true, .shrink = false}, {WidthOf(room), 0});
        EXPECT_EQ(block.lineCount(), lines) << text;
        EXPECT_NEAR(block.size().x, WidthOf(widestLine), 0.01f) << text;
    }
}

TEST_F(TextTest, WhatDoesNotFitIsSetSmaller) {
    Show(R"(<Node name="Label" size="300 64"><Text text="Play" size="64" outline="10"/></Node>
            <Node name="Talk" size="300 120"><Text text="Tap when the ring is on the band" size="64" wrap="true"/></Node>)");
    Text& label = *Find("Label").Get<Text>();
    EXPECT_EQ(label.block().fontSize(), 64);
    label.SetText("Play once more");
    // The outline of 10 on both sides leaves 300 - 20 = 280 for the letters.
    EXPECT_NEAR(label.block().size().x, 280, 0.01f);
    Find("Label").SetSize(Vec2(0));
    // A label without any size keeps its font size instead of shrinking to nothing.
    EXPECT_EQ(label.block().fontSize(), 64);

    const TextBlock& talk = Find("Talk").Get<Text>()->block();
    EXPECT_LE(talk.size().x, 300.1f);
    EXPECT_LE(talk.size().y, 120.1f);
    EXPECT_GT(talk.fontSize(), 32);
}

TEST_F(TextTest, AMissingFontIsReportedOnceAndTheOtherServes) {
    const TempFolder assets;
    std::filesystem::create_directory(assets.path() + "/Fonts");
    std::filesystem::copy_file(Resources::FullPath("Fonts/Latin.otf"), assets.path() + "/Fonts/Latin.otf");
    Resources::SetFolder(assets.path());

    EXPECT_GT(WidthOf("Play 网球"), WidthOf("Play"));
    // Just the Latin font was copied. Two Chinese characters ask for the other one, yet its
    // absence is reported once.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Fonts/Chinese.ttc")));
}

}  // namespace
