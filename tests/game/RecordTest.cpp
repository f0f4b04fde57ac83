/*
 * Checks what RecordUtil keeps of a player's progress, both in its static fields and as entries of
 * the save store. Where a test needs an earlier save it fills options.store, which has to happen
 * before Start(), since that does the loading. It then changes or reads the fields and compares
 * them with the entries. The two can differ on purpose: some changes stay in memory until they are
 * saved, and loading adds values that the stored text lacks.
 */
#include <climits>

#include "game/GameHelper.h"
#include "harness/MatchTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Values = SaveStore::Values;

class RecordTest : public MatchTest {
protected:
    // Drops what the base fixture put in the store, so a test that adds nothing begins as a first
    // run.
    RecordTest() { options.store.clear(); }

    // The fallbacks "absent" and -1 tell a missing entry from one that holds an empty text or a
    // zero.
    std::string Text(std::string_view key) const { return game().store().GetString(key, "absent"); }
    int Int(std::string_view key) const { return game().store().GetInt(key, -1); }
};

TEST_F(RecordTest, AFirstRunStoresOnlyTheFirstListsAndTheDay) {
    // The exact count together with the eight entries below rules out any further entry. The
    // level, the hit points and the racket checked after them are defaults that live in memory
    // only.
    EXPECT_EQ(Start().store().values().size(), 8u);
    EXPECT_THAT(game().store().values(),
                IsSupersetOf(Values{{"ownPlayerSkinIds", R"({"target":["1001"]})"},
                                    {"ownRacketSkinIds", R"({"target":["1001"]})"},
                                    {"unlockedHeadSkinIds", R"({"target":["","1001","1002"]})"},
                                    {"shopFinishUnlockHeadSkinIds", R"({"target":["","1001","1002"]})"},
                                    {"guideStatus", 9},
                                    {"watchNoInterRewardADTimes", 0},
                                    {"lastShowWatchNoInterTime", options.now.ToString()},
                                    {"noInterEndTime", DateTime().ToString()}}));
    EXPECT_EQ(RecordUtil::enemyLevel, 1);
    EXPECT_EQ(RecordUtil::enemyHp, EnemyPropertyTemplate::Dic().begin()->hp);
    EXPECT_EQ(RecordUtil::curRacketSkinId, "1001");
    EXPECT_EQ(RecordUtil::GetSignData(), DateTime().ToString());
}

TEST_F(RecordTest, SurvivesARestartInItsStoredForms) {
    // The record is written inside InChild() and read after a second Start(), so both the stored
    // form and its loading are checked.
    InChild([&] {
        Start();
        RecordUtil::AddGold(70);
        RecordUtil::CostGold(20);
        RecordUtil::AddStrength(9);  // never saved
        // Levels begin at 1, so adding 2, 3 and 4 stores 3, 4 and 5.
        RecordUtil::AddHpLevel(2);
        RecordUtil::AddGoodHitLevel(3);
        RecordUtil::AddCriHitLevel(4);
        RecordUtil::AddExp(5);
        RecordUtil::SaveExpAndLevel();
        RecordUtil::SetCurPlayerSkin("1002");
        RecordUtil::SetCurHeadSkin("1002");
        RecordUtil::SetCurRacketSkin("1003");
        // A skin already owned is not added twice, and the list keeps the order in which skins
        // were gained: 1001, 1003, 1002.
        for (const char* id : {"1003", "1002", "1003"}) RecordUtil::GetNewRacketSkin(id);
        for (const char* id : {"1005", "1004"}) RecordUtil::ShopAnimHeadSkinUnlock(id);
        // Removing 1005 moves it to the finished list. Doing it again, or with 1009, which was
        // never in the list, changes nothing.
        for (const char* id : {"1005", "1005", "1009"}) RecordUtil::RemoveShopAnimHeadSkin(id);
        // Parts are counted by id, and the ids stay in the order of their first part rather than
        // sorted: 1010 with 2, then 1005 with 1.
        for (const char* id : {"1010", "1005", "1010"}) RecordUtil::AddRacketPartNum(id);
        CompetitionData cup;
        cup.configId = "1001";
        cup.leftCDTime = 77;  // a new record has no cooldown
        RecordUtil::SetCompetitionData("1001", cup);
        RecordUtil::SetResultRewardRoundTimes(4);
        RecordUtil::AddPlayWinRoundTimes();
        RecordUtil::SetSignNum(3);
        RecordUtil::SetSignData(options.now);
    });

    EXPECT_THAT(Start().store().values(),
                IsSupersetOf(Values{
                    {"gold", 50},
                    {"hpLevel", 3},
                    {"goodHitLevel", 4},
                    {"criHitLevel", 5},
                    {"playerExp", 5},
                    {"playerLevel", 1},
                    {"curPlayerSkinId", "1002"},
                    {"curHeadSkinId", "1002"},
                    {"curRacketSkinId", "1003"},
                    {"ownRacketSkinIds", R"({"target":["1001","1003","1002"]})"},
                    {"shopAnimUnlockHeadSkinIds", R"({"target":["1004"]})"},
                    {"shopFinishUnlockHeadSkinIds", R"({"target":["","1001","1002","1005"]})"},
                    {"racketPartsDict", R"({"keys":["1010","1005"],"values":[2,1]})"},
                    {"competitionDataDict",
                     R"({"keys":["1001"],"values":[{"configId":"1001","leftCDTime":0,"isCompleted":false}]})"},
                    {"resultRewardRoundTimes", 4},
                    {"playRoundWinTimes", 1},
                    {"signNum", 3},
                    {"signData", options.now.ToString()},
                }));
    EXPECT_EQ(RecordUtil::gold, 50);
    EXPECT_EQ(RecordUtil::strength, 0);
    EXPECT_EQ(RecordUtil::GetRacketPartNum("1010"), 2);
    EXPECT_THAT(RecordUtil::ownRacketSkinIds, ElementsAre("1001", "1003", "1002"));
    EXPECT_EQ(player().MaxHp(), GameHelper::PlayerGrowth("hp", 3));
    // The stored text has no places and a cooldown of 0. Both are filled in memory while loading,
    // so the entry in the store still shows the 0.
    const CompetitionData& cup = RecordUtil::competitionDataDict.at("1001");
    EXPECT_EQ(cup.matchPlaceDict.size(), 8u);
    EXPECT_GT(cup.leftCDTime, 0);
}

TEST_F(RecordTest, DamagedEntriesAreSetAsideAndTheRestLoads) {
    // One entry for each way to be unreadable: text cut short, an element of the wrong type, an
    // array in place of an object, a value of the wrong type under a good key, and two texts that
    // are not dates.
    const Values damaged{{"ownRacketSkinIds", R"({"target":["1001",)"},
                         {"ownHeadSkinIds", R"({"target":[3]})"},
                         {"racketPartsDict", "[]"},
                         {"competitionDataDict", R"({"keys":["1001"],"values":[7]})"},
                         {"signData", "yesterday"},
                         {"lastShowWatchNoInterTime", "99/99"}};
    options.store = damaged;
    options.store["gold"] = 12;
    // The notices are written while the store loads, so the capture has to begin before Start().
    testing::internal::CaptureStderr();
    Start();
    const std::string notices = testing::internal::GetCapturedStderr();

    for (const auto& [key, text] : damaged) {
        // The unreadable text is kept as it was under a second key, because the entry itself may
        // be overwritten, as that of the rackets is below.
        EXPECT_EQ(Text(key + ".damaged"), std::get<std::string>(text));
        EXPECT_THAT(notices, testing::HasSubstr(key));
    }
    EXPECT_EQ(RecordUtil::gold, 12);
    EXPECT_EQ(Text("ownRacketSkinIds"), R"({"target":["1001"]})");
    EXPECT_THAT(RecordUtil::ownHeadSkinIds, IsEmpty());
    // A sign-in date that cannot be read does not count as a sign-in, so the panel opens.
    EXPECT_TRUE(game().IsActive("SignInPanel"));
}

TEST_F(RecordTest, ImpossibleValuesReadAsThoseOfAFirstRun) {
    options.store = {{"playerLevel", 0},
                     {"hpLevel", -3},
                     {"enemyLevel", -1},
                     {"gold", -5},
                     {"continuesMatchWinTimes", -2},
                     {"curPlayerSkinId", "77"},
                     {"curHeadSkinId", "77"},
                     {"curRacketSkinId", ""},
                     {"competitionDataDict", R"({"keys":["9"],"values":[{"configId":"9","isCompleted":true}]})"}};
    Start();
    // Levels below 1 are raised to 1, while counts and balances below zero become 0.
    EXPECT_THAT((std::vector{RecordUtil::playerLevel, RecordUtil::hpLevel, RecordUtil::enemyLevel}), testing::Each(1));
    EXPECT_THAT((std::vector{RecordUtil::gold, RecordUtil::continuesMatchWinTimes}), testing::Each(0));
    EXPECT_THAT((std::vector{RecordUtil::curPlayerSkinId, RecordUtil::curHeadSkinId, RecordUtil::curRacketSkinId}),
                ElementsAre("1001", "", "1001"));
    // The record under "9" keeps its flag but gets no places, unlike that of "1001" in the restart
    // test, which gets eight.
    EXPECT_TRUE(RecordUtil::competitionDataDict.at("9").isCompleted);
    EXPECT_THAT(RecordUtil::competitionDataDict.at("9").matchPlaceDict, IsEmpty());
}

TEST_F(RecordTest, TheUnlockSwitchesOwnEverySkin) {
    options.set["unlockAllRacket"] = options.set["unlockAllHead"] = "true";
    options.store["ownRacketSkinIds"] = R"({"target":["1004"]})";
    Start();
    EXPECT_EQ(RecordUtil::ownRacketSkinIds.size(), RacketSkinTemplate::Dic().size());
    EXPECT_EQ(RecordUtil::ownHeadSkinIds.size(), HeadSkinTemplate::Dic().size());
    // The skins already owned stay in front and the rest follow in order. The 1004 is not
    // repeated, which the size check above relies on.
    EXPECT_THAT(Text("ownRacketSkinIds"), testing::StartsWith(R"({"target":["1004","1001","1002","1003","1005")"));
}

TEST_F(RecordTest, BalancesStayBetweenZeroAndTheLimit) {
    options.store["strength"] = 30;
    Start();
    // A cost above the balance is refused as a whole and leaves the 30 alone; a cost of exactly
    // the balance is paid.
    EXPECT_FALSE(RecordUtil::CostStrength(31));
    EXPECT_EQ(Int("strength"), 30);
    EXPECT_TRUE(RecordUtil::CostStrength(30));
    EXPECT_EQ(Int("strength"), 0);

    RecordUtil::AddGold(-1);
    EXPECT_EQ(RecordUtil::gold, 0);
    // The second addition would overflow an int, so the sum has to be held at the limit rather
    // than wrap round.
    for (int i = 0; i < 2; ++i) RecordUtil::AddGold(INT_MAX - 1);
    EXPECT_EQ(RecordUtil::gold, INT_MAX);
}

TEST_F(RecordTest, ExperienceGainsOneLevelAtATime) {
    Start();
    const int first = GameHelper::PlayerGrowth("exp", 1), second = GameHelper::PlayerGrowth("exp", 2);
    EXPECT_FALSE(RecordUtil::AddExp(first - 1));
    // The total is now first + 2 * second. One level is gained and 2 * second is left, enough for
    // the next level, but a call gains one level at the most.
    EXPECT_TRUE(RecordUtil::AddExp(1 + 2 * second));
    // Adding nothing gains no level, even with twice the needed experience at hand. The 1 added
    // below does, and leaves 2 * second + 1 - second.
    EXPECT_FALSE(RecordUtil::AddExp(0));
    EXPECT_EQ(RecordUtil::playerLevel, 2);
    EXPECT_FLOAT_EQ(RecordUtil::GetExpPercent(), 2);
    EXPECT_TRUE(RecordUtil::AddExp(1));
    EXPECT_EQ(RecordUtil::playerExp, second + 1);
}

TEST_F(RecordTest, TheNextOpponentFollowsTheWinStreak) {
    Start();
    // Each row with statistics of its own, so that only the next level's row can give the next opponent's.
    constexpr int kBase = 1'000'000, kRowStep = 1000;
    int rows = 0;
    EditEnemyRows([&](EnemyPropertyTemplate& row) {
        // Figures around a million make it very unlikely that a varied one lands on its old value,
        // so a figure equal to the row's counts as kept.
        row.hp = kBase + kRowStep * rows++;
        row.atk = row.hp + 1;
        row.cri = row.hp + 2;
        row.minPropRatio = 0.5f;
        row.maxPropRatio = 1.5f;
    });
    const auto rowAt = [&](int level) {
        // A level past the table takes the last row, as 503 does in the last case.
        const int hp = kBase + kRowStep * (std::min(level, rows) - 1);
        return std::vector{hp, hp + 1, hp + 2};
    };
    // Without a streak the level drops by 2, but not below 1. One or two wins add 1, and from
    // three wins on it is 3. Up to two wins, two of the three figures vary either way; from three
    // on, one figure more varies for each further win, up to all three, and none gets weaker.
    const struct {
        int streak, level, nextLevel, varied;
        bool mayWeaken;
    } cases[] = {{0, 10, 8, 2, true},   {0, 2, 1, 2, true},    {1, 10, 11, 2, true},  {2, 10, 11, 2, true},
                 {3, 10, 13, 0, false}, {4, 10, 13, 1, false}, {5, 10, 13, 2, false}, {9, 500, 503, 3, false}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.streak);
        const std::vector row = rowAt(each.nextLevel);
        bool weakened = false;
        for (int draw = 0; draw < 20; ++draw) {
            // Set before each draw, because the calculation moves the level on.
            RecordUtil::continuesMatchWinTimes = each.streak;
            RecordUtil::enemyLevel = each.level;
            RecordUtil::CaculateEnemyProperty();
            const std::vector stored{Int("enemyHp"), Int("enemyAtk"), Int("enemyCri")};
            EXPECT_EQ(Int("enemyLevel"), each.nextLevel);
            int kept = 0;
            for (std::size_t i = 0; i < row.size(); ++i) {
                kept += stored[i] == row[i];
                weakened |= stored[i] < row[i];
            }
            EXPECT_EQ(kept, 3 - each.varied);
        }
        EXPECT_EQ(weakened, each.mayWeaken);
    }

    // Once this is asked, the level in memory is that of the last row, while the store keeps 503.
    EXPECT_EQ(RecordUtil::GetEnemyExp(), EnemyPropertyTemplate::Lis().back()->exp);
    EXPECT_EQ(RecordUtil::enemyLevel, rows);
    EXPECT_EQ(Int("enemyLevel"), 503);
}

TEST_F(RecordTest, TheOpponentsPowerWeighsItsStatisticsAndItsAim) {
    options.store = {{"enemyHp", 101}, {"enemyAtk", 10}, {"enemyCri", 20}};
    Start();
    EditEnemyRows([](EnemyPropertyTemplate& row) { row.perfect = 50, row.miss = 25; });
    // The 1.5 is 1 + 50 / 100 for perfect and the 0.75 is 1 - 25 / 100 for miss. The product of
    // 203.625 is cut, not rounded.
    EXPECT_EQ(RecordUtil::GetEnemyPower(), 203);  // 1.5 * 181 * 0.75
}

TEST_F(RecordTest, AdvertFreeTimeLastsItsTimeOrItsDay) {
    const struct {
        int countedHoursAgo, adverts, secondsLeft;
        // With nine adverts the end time decides, and the moment of the end is no longer free. The
        // tenth advert frees the day even after that time. A count made 13 hours ago frees
        // nothing, not even with a minute left.
        bool isFree;
    } cases[] = {{1, 9, 60, true}, {1, 9, 0, false}, {1, 10, -60, true}, {13, 10, 60, false}};

    ForSeeds(std::size(cases), [&](int number) {
        const auto& each = cases[number - 1];
        options.store = {{"lastShowWatchNoInterTime", options.now.AddSeconds(-3600 * each.countedHoursAgo).ToString()},
                         {"watchNoInterRewardADTimes", each.adverts},
                         {"noInterEndTime", options.now.AddSeconds(each.secondsLeft).ToString()}};
        Start();
        EXPECT_EQ(TempDataManager::IsNoInterAD(), each.isFree);
    });
}

}  // namespace
