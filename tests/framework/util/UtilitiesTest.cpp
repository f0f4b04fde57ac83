/*
 * Covers the helpers for searching, click limits, settings, random draws, pooling, saved data,
 * dates, pictures and XML records. The fixture starts the engine again with a temporary data
 * folder and a clock that reads its now member, so saved files stay apart and a test moves the
 * date by assigning to now. Many checks look at the stored form as well as the returned value,
 * because data already saved must stay readable.
 */
#include "engine/platform/Files.h"
#include "engine/platform/SaveStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "framework/FrameworkTest.h"
#include "framework/util/BriskUtils.h"
#include "framework/util/DateUtils.h"
#include "framework/util/ObjPool.h"
#include "framework/util/Serialization.h"
#include "framework/util/TimeUtil.h"
#include "framework/util/VexaUtils.h"
#include "framework/util/XmlArchive.h"
#include "support/TempFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

class UtilitiesTest : public FrameworkTest {
protected:
    UtilitiesTest() {
        Outside outside = DefaultOutside();
        outside.dataFolder = folder.path();
        // The clock reads the member at each call, so a later change to now takes effect at once.
        outside.wallClock = [this] { return now; };
        StartWith(outside);
    }
    // The save is committed before its folder goes.
    ~UtilitiesTest() override { Restart(DefaultOutside()); }

    const TempFolder folder;
    DateTime now{2030, 3, 4, 23};
};

TEST_F(UtilitiesTest, ASearchPrefersTheEarlierSubtreeAndNeverFindsItsStart) {
    Node& top = Make(R"(<Node>
        <Node><Node active="false"><Node name="X" tag="deep"><Camera/></Node></Node></Node>
        <Node><Node name="X" tag="shallow"/></Node></Node>)");
    // The root made by Make is named Test. The first subtree is searched to its full depth,
    // inactive nodes included, before the second, so the deeper X wins.
    EXPECT_EQ(VexaUtils::FindObject("Test", "X")->tag(), "deep");
    EXPECT_TRUE(VexaUtils::FindComponent<Camera>(top, "X"));
    // This search gives nothing, although two nodes named X lie further down.
    EXPECT_FALSE(VexaUtils::FindObjectByName(top, "X"));
    EXPECT_FALSE(VexaUtils::FindObject(top, "Test"));
    EXPECT_FALSE(VexaUtils::FindObject("Nobody", "X"));
}

TEST_F(UtilitiesTest, ARefusedClickDoesNotProlongTheWait) {
    Time::SetScale(0);
    std::string passed;
    for (int frame = 0; frame < 9; ++frame, Step()) passed += VexaUtils::CanClick(0.05f) ? 'x' : '-';
    // A click is tried in each frame. If a refusal started the wait again, nothing after the first
    // x could pass. The pause shows that the wait runs in real time.
    EXPECT_EQ(passed, "x---x---x");
    // Calls without a name share the key "_default_", so this one is refused too. Other names, and
    // BriskUtils, keep their own waits.
    EXPECT_FALSE(VexaUtils::CanClick("_default_", 0.05f));
    EXPECT_TRUE(VexaUtils::CanClick("other", 0.05f));
    EXPECT_TRUE(BriskUtils::CanClick(0.05f));
}

TEST_F(UtilitiesTest, TheSoundSwitchesFlipWhateverIsWritten) {
    // The argument has no effect on the result: the switch was closed, and writing false opens it.
    VexaUtils::SetIsOpenMusicEffect(false);
    EXPECT_TRUE(VexaUtils::IsOpenMusicEffect());
    EXPECT_FALSE(VexaUtils::IsOpenSoundEffect());
    VexaUtils::SetIsOpenSoundEffect(false);
    VexaUtils::SetIsOpenMusicEffect(true);
    // A stored 1 stands for open. Music was flipped twice and is back at 0, and sound effects
    // once, to 1. The default of -1 would show a key that was not written.
    EXPECT_EQ(engine().store().GetInt("IsBackgroundMute", -1), 0);
    EXPECT_EQ(engine().store().GetInt("IsSoundEffectMute", -1), 1);
}

TEST_F(UtilitiesTest, DrawsReachEveryOutcomeAndNoOther) {
    std::set<int> plain, signedDraws;
    std::set<std::vector<int>> orders;
    // With even draws, the chance that 200 shuffles miss one of the six orders is about 1 in
    // 10^15, so the test does not fail by luck.
    for (int i = 0; i < 200; ++i) {
        plain.insert(BriskUtils::RandomInt(4, 6));
        signedDraws.insert(BriskUtils::RandomIntOPP(5, 5));
        std::vector<int> list{1, 2, 3};
        BriskUtils::Reshuffle(list);
        orders.insert(list);
    }
    // Both bounds can be drawn. The signed draw gives the number or its negative, here 5 or -5.
    EXPECT_THAT(plain, ElementsAre(4, 5, 6));
    EXPECT_THAT(signedDraws, ElementsAre(-5, 5));
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(BriskUtils::RandomList(std::vector<const char*>()), nullptr);

    std::set<int> drawn = BriskUtils::RandomIntNotRepeat(3, 1);
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
    // The set already holds the whole range from 1 to 3, so it is emptied and the round begins
    // again with the new number as its sole member.
    const int first = BriskUtils::RandomIntNotRepeat(1, 3, drawn);
    EXPECT_THAT(drawn, ElementsAre(first));
}

TEST_F(UtilitiesTest, ThePoolGivesTheOldestFirst) {
    ObjPool& pool = *ObjPool::Instance();
    pool.Add("n", scene().Create("a"));
    pool.Add("n", scene().Create("b"));
    // Asking for an unknown name gives nothing, just as a name whose objects have been taken out
    // does.
    EXPECT_FALSE(pool.TackOut("other"));
    EXPECT_EQ(pool.TackOut("n")->name(), "a");
    EXPECT_EQ(pool.TackOut("n")->name(), "b");
    EXPECT_FALSE(pool.TackOut("n"));
}

TEST(SerializationTest, CollectionsHaveTheirStoredForms) {
    using List = Serialization<std::string>;
    using Dictionary = Serialization<std::string, int>;
    EXPECT_EQ(List({"b", "a\""}).ToJson(), R"({"target":["b","a\""]})");
    EXPECT_THAT(List::FromJson(R"({"target":["b","a"]})").ToList(), ElementsAre("b", "a"));

    OrderedMap<std::string, int> parts;
    EXPECT_EQ(Dictionary(parts).ToJson(), R"({"keys":[],"values":[]})");
    parts["z"] = 1;
    parts["a"] = 2;
    // Raising the value of an existing key keeps its place, so z stays ahead of a and the order is
    // that of insertion, not of the alphabet.
    ++parts["z"];
    EXPECT_EQ(Dictionary(parts).ToJson(), R"({"keys":["z","a"],"values":[2,2]})");
    // The key m has no value to go with it and is left out.
    const auto read = Dictionary::FromJson(R"({"keys":["z","a","m"],"values":[1,2]})").ToDictionary();
    EXPECT_THAT(std::vector(read.begin(), read.end()), ElementsAre(Pair("z", 1), Pair("a", 2)));

    // Empty text, a wrong outer form, missing lists, a value of the wrong type and a repeated key
    // are refused instead of being read in part.
    for (const char* text :
         {"", "[]", "{}", R"({"keys":["a"],"values":["x"]})", R"({"keys":["a","a"],"values":[1,2]})"}) {
        EXPECT_THROW(Dictionary::FromJson(text), std::exception) << text;
    }
}

TEST_F(UtilitiesTest, DaysAreCountedTowardZero) {
    EXPECT_EQ(DateUtils::GetDateTodayBeforeOrAfter(-4), "2030-02-28");
    // The gap is a day and a half, which is cut to 1. The other way round it gives -1, where
    // rounding down would give -2.
    EXPECT_EQ(DateUtils::DiffDay("2030-03-04T12:00:00", "2030-03-06"), 1);
    EXPECT_EQ(DateUtils::DiffDay("2030-03-06", "2030-03-04T12:00:00"), -1);
    EXPECT_EQ(DateUtils::TimePassed(now.AddSeconds(-1.5)), 1.5);
}

TEST_F(UtilitiesTest, StoredMomentsRunOutAndTheRefreshMovesOn) {
    // From 23:00 to the next midnight is 3600 seconds, and that midnight is stored as ticks.
    EXPECT_EQ(TimeUtil::getRefreshTime().totalSeconds(), 3600);
    EXPECT_EQ(engine().store().GetString("RTimeKey"), std::to_string(DateTime(2030, 3, 5).ticks()));
    EXPECT_EQ(TimeUtil::getEffectTime("effect"), TimeSpan());
    TimeUtil::addToOneTime(90, "effect");
    now = now.AddSeconds(60);
    EXPECT_EQ(TimeUtil::getEffectTime("effect").totalSeconds(), 30);
    // Of the two ends, one hour and 30 seconds away, the nearer one counts.
    EXPECT_EQ(TimeUtil::GetEffectTime(now, now.AddHours(1), TimeUtil::GetEffectEndTime("effect")).totalSeconds(), 30);

    now = DateTime(2030, 3, 5);
    // The effect ended at 23:01:30, and time that has run out reads as zero, not as a negative
    // span. The refresh has moved on to the following midnight, a full day away.
    EXPECT_EQ(TimeUtil::getEffectTime("effect"), TimeSpan());
    EXPECT_EQ(TimeUtil::getRefreshTime().days(), 1);
    // A stored value that is not a number raises an error naming its key.
    engine().store().SetString("effect", "12x");
    EXPECT_THAT([] { TimeUtil::getEffectTime("effect"); }, ThrowsMessage<std::exception>(HasSubstr("effect")));
}

TEST_F(UtilitiesTest, PicturesAreKeptRenamedAndRemoved) {
    EXPECT_FALSE(BriskUtils::SaveTextureToPersistent(nullptr, "a"));
    EXPECT_TRUE(BriskUtils::SaveTextureToPersistent(std::make_shared<Texture>(3, 5), "a"));
    EXPECT_TRUE(BriskUtils::RenameTexturePersistent("a", "b"));
    // The first rename took the file away, so there is no "a" left to rename.
    EXPECT_FALSE(BriskUtils::RenameTexturePersistent("a", "b"));
    EXPECT_EQ(BriskUtils::GetSprite("b")->size(), Vec2(3, 5));
    EXPECT_TRUE(BriskUtils::RemoveTextureToPersistent("b"));
    EXPECT_FALSE(BriskUtils::GetSprite("b"));
}

TEST_F(UtilitiesTest, ACaptureFollowsTheScreensSizeAndLeavesTheCameraAsItWas) {
    Camera& camera = scene().Create("Eye").Add<Camera>();
    Screen::SetSize(18, 32);
    const TexturePtr first = BriskUtils::DoSnapshot();
    // While the screen keeps its size the same texture is drawn into again, so first now holds
    // this later capture, and whoever needs a picture for longer must copy it.
    EXPECT_EQ(BriskUtils::CaptureScreen(camera, true, MaskOf(Layer::UI)), first);
    EXPECT_EQ(first->PixelAt(0, 0)[3], 0);

    Screen::SetSize(36, 64);
    // This pixel exists only in a texture of the new 36 by 64 size.
    EXPECT_EQ(BriskUtils::DoSnapshot()->PixelAt(35, 63)[3], 255);
    BriskUtils::TakePhoto();
    EXPECT_EQ(BriskUtils::GetTextureFrom("screenShot")->width(), 36);
    // The capture of the UI layer alone must not leave its mask on the camera.
    EXPECT_EQ(camera.cullingMask, kEveryLayer);
}

struct Entrant : XmlRecord {
    std::string name;
    std::vector<float> times;

    // The same method serves for writing and reading, so a field added here is both saved and
    // loaded. The names are those used in the file.
    void Exchange(XmlArchive& archive) override {
        archive.Field("name", name);
        archive.Field("times", times);
    }
};

struct Draw : XmlRecord {
    bool open = false;
    std::vector<Entrant> entrants;

    void Exchange(XmlArchive& archive) override {
        archive.Field("open", open);
        archive.Field("entrants", entrants);
    }
};

TEST_F(UtilitiesTest, ARecordComesBackFromXml) {
    Draw draw;
    draw.open = true;
    draw.entrants.resize(2);
    // The name has an outer space, quotes, markup signs, a line break and a character outside
    // ASCII, which must come back unchanged. The first entrant stays empty to cover that case too.
    draw.entrants[1].name = " <\"猫\"> &\n";
    draw.entrants[1].times = {0.1f, -2};
    // A file that does not exist gives a null pointer, while the broken file and the wrong record
    // type below throw.
    EXPECT_EQ(BriskUtils::LoadFromXml<Draw>("draw"), nullptr);
    BriskUtils::SaveToXml("draw", &draw);

    const auto read = BriskUtils::LoadFromXml<Draw>("draw");
    EXPECT_TRUE(read->open);
    EXPECT_EQ(read->entrants.at(1).name, draw.entrants[1].name);
    // The floats are compared exactly, so 0.1f must be written with enough digits to give back the
    // same value.
    EXPECT_EQ(read->entrants.at(1).times, draw.entrants[1].times);
    EXPECT_THROW(BriskUtils::LoadFromXml<Entrant>("draw"), AssetError);
    ReplaceFile(folder / "draw.xml", "<Record");
    EXPECT_THROW(BriskUtils::LoadFromXml<Draw>("draw"), AssetError);
}

}  // namespace
