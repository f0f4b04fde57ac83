/*
 * Checks how configuration tables are parsed, looked up and put on screens. Give replaces one
 * table with a text whose cells are parted by %^% and whose rows by %-%; parsing waits for a
 * lookup, so that is where errors appear. Speak restarts the framework in another language and
 * resets the tables, which is why a test copies beforehand what it wants to compare.
 */
#include "framework/config/Tables.h"

#include <filesystem>

#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkTest.h"
#include "framework/util/BriskUtils.h"
#include "support/TempFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class TablesTest : public FrameworkTest {
protected:
    template <class Row>
    static void Give(std::string text) {
        // The tables are set up before one is replaced, so the others keep their shipped rows,
        // which some tests look up as well.
        ConfigManager::Initialize();
        Row::SetSerializeCsv(std::move(text));
    }

    template <class Row>
    static std::vector<std::string> KeysOf(const std::vector<const Row*>& rows) {
        std::vector<std::string> keys;
        for (const Row* row : rows) keys.push_back(row->key);
        return keys;
    }

    void Speak(std::string language) {
        Outside outside = DefaultOutside();
        outside.language = std::move(language);
        StartWith(outside);
        ConfigManager::Reset();
    }
};

TEST_F(TablesTest, CellsReadByTypeAndWhatIsNoValueIsZero) {
    Give<SoundTemplate>("a%^% x\n%^%1,250.5%^% -2e-1 %^%TRUE%^%surplus%-%b%^%%^%abc%^%%^%1");
    const SoundTemplate& a = *SoundTemplate::Tem("a");
    const SoundTemplate& b = *SoundTemplate::Tem("b");
    // Text keeps its blanks, numbers lose blanks and thousands commas, and the sixth cell is
    // ignored. In row b, abc is no number and 1 is no flag, so they give 0 and false.
    EXPECT_EQ(std::tie(a.ClipPath, a.Delay, a.volume, a.IsLoop), std::tuple(" x\n", 1250.5f, -0.2f, true));
    EXPECT_EQ(std::tie(b.ClipPath, b.Delay, b.volume, b.IsLoop), std::tuple("", 0, 0, false));

    Give<CombatLevelTemplate>("a%^%%^%%^% +12 %^%2.5");
    EXPECT_EQ(CombatLevelTemplate::Tem("a")->minPower, 12);
    // The cell holds 2.5, which is no whole number and gives 0 rather than 2.
    EXPECT_EQ(CombatLevelTemplate::Tem("a")->maxPower, 0);
}

TEST_F(TablesTest, RowsAreFoundByWholePartsOfTheirKeys) {
    Give<NameTemplate>("10%^%ten%-%1:3%^%part%-%1%^%one");
    EXPECT_THAT(KeysOf(NameTemplate::Lis()), ElementsAre("10", "1:3", "1"));
    // Matching goes by whole parts from the front: 1 finds 1:3 but not 10, and 3 finds nothing
    // because it is just a second part.
    EXPECT_THAT(KeysOf(NameTemplate::Lis(1)), ElementsAre("1:3", "1"));
    EXPECT_THAT(NameTemplate::Lis(3), IsEmpty());
    EXPECT_EQ(NameTemplate::Tem(1, "3")->Namer, "part");
    EXPECT_EQ(NameTemplate::Tem("2"), nullptr);
    EXPECT_THAT([] { NameTemplate::Dic().at("2"); },
                ThrowsMessage<std::exception>(HasSubstr("NameTemplate has no row \"2\"")));
}

TEST_F(TablesTest, AMalformedTableNamesItsRowAndIsNeverHalfLoaded) {
    // The second row lacks a cell, repeats a key or is empty. The lookups ask for the first row,
    // which is well formed, so an answer would mean that a half-read table was in use.
    for (const char* text : {"a%^%x%-%b", "a%^%x%-%a%^%y", "a%^%x%-%"}) {
        Give<NameTemplate>(text);
        for (int lookup = 0; lookup < 2; ++lookup) {
            EXPECT_THAT([] { NameTemplate::Tem("a"); }, ThrowsMessage<AssetError>(HasSubstr("NameTemplate, row 2")));
        }
    }
}

TEST_F(TablesTest, AMissingTableIsNamedAtEveryLookup) {
    const TempFolder assets;
    for (const auto& entry : std::filesystem::directory_iterator(DefaultOutside().assetFolder)) {
        if (entry.is_regular_file() && entry.path().stem() != "ShopTemplate") copy(entry.path(), assets.path());
    }
    Resources::SetFolder(assets.path());
    // The second round makes sure that a failed set-up is not taken for a finished one.
    for (int lookup = 0; lookup < 2; ++lookup) {
        EXPECT_THAT(ConfigManager::Reset, ThrowsMessage<AssetError>(HasSubstr("ShopTemplate")));
        EXPECT_THROW(ConfigManager::Initialize(), AssetError);
    }
}

TEST_F(TablesTest, EveryShippedTableParsesFromOneReading) {
    const int before = Resources::filesRead();
    // The null pointers in All merely carry the row types into this lambda, which returns the size
    // of the smallest table; if that is above 0, none is empty.
    const auto smallest = []<class... Rows>(Rows*...) { return std::min({Rows::Dic().size()...}); };
    using All = std::tuple<CombatLevelTemplate*, CompetitionTemplate*, EnemyPropertyTemplate*, EnemyTemplate*,
                           GuideTemplate*, HeadDropTemplate*, HeadSkinTemplate*, MessageTemplate*, NameTemplate*,
                           PlayerBaseTemplate*, PlayerSkinTemplate*, RacketChooseTemplate*, RacketSkinTemplate*,
                           ShopTemplate*, SignInTemplate*, SkillTemplate*, SoundTemplate*, StringTemplate*>;
    EXPECT_GT(std::apply(smallest, All()), 0u);
    EXPECT_EQ(Resources::filesRead() - before, 18);
}

TEST_F(TablesTest, OnlySimplifiedChineseGetsTheChineseTextsWhichHaveTheSameKeys) {
    const std::string english = StringTemplate::Tem("@1040")->text;
    const auto keys = KeysOf(StringTemplate::Lis());
    Speak("chinesetraditional");
    EXPECT_EQ(StringTemplate::Tem("@1040")->text, english);
    Speak("chinesesimplified");
    EXPECT_NE(StringTemplate::Tem("@1040")->text, english);
    EXPECT_THAT(KeysOf(StringTemplate::Lis()), testing::UnorderedElementsAreArray(keys));
}

TEST_F(TablesTest, AMessageResolvesItsKeys) {
    Give<MessageTemplate>("m%^%@0000,,@1040");
    // An unknown key gives null but keeps its place, while the empty part is dropped, so three
    // parts make two entries.
    EXPECT_THAT(MessageTemplate::Tem("m")->textList, ElementsAre(nullptr, StringTemplate::Tem("@1040")));
    EXPECT_EQ(MessageTemplate::Tem("m")->text, nullptr);
}

TEST_F(TablesTest, ListsAndRangesInsideCellsAreStrict) {
    EXPECT_THAT(CommaList("a,,b"), ElementsAre("a", "", "b"));
    EXPECT_THAT(FloatList("0.5,2"), ElementsAre(0.5f, 2));
    EXPECT_THAT(IntList(""), IsEmpty());
    // An empty text is an empty list, but a gap between numbers is an error, whereas CommaList
    // keeps it as an empty entry.
    EXPECT_THROW(IntList("1,,2"), AssetError);
    EXPECT_THROW(LevelRange::Parse("3"), AssetError);
    const LevelRange range = LevelRange::Parse("3-7");
    EXPECT_TRUE(range.Contains(3) && range.Contains(7) && !range.Contains(2) && !range.Contains(8));
}

TEST_F(TablesTest, KeysOnScreensBecomeTheirTexts) {
    Node& screen = Make(R"(<Node><LocalizeStringHelper/>
        <Node active="false"><Text text="@1040"/></Node>
        <Node><WorldText text="@1040"/></Node>
        <Node name="@1040"><Text text="@0000"/></Node></Node>)");
    const auto shown = [&](int child) { return screen.child(child).Get<Text>()->text(); };
    const std::string& text = StringTemplate::Tem("@1040")->text;
    Step();
    // The inactive child is filled in too, and an unknown key stays as it is.
    EXPECT_THAT((std::array{shown(0), shown(1), shown(2)}), ElementsAre(text, text, "@0000"));
    // This goes by the node's name: the third child is called @1040 and gets that text in place of
    // its own @0000.
    BriskUtils::AutoSetLabel(screen);
    EXPECT_EQ(shown(2), text);
}

}  // namespace
