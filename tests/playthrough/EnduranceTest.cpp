// Short stretches of what build/soak runs at length; `build/soak --seed N` repeats a failure.

#include "harness/Endurance.h"

#include <limits>

#include "harness/GameTest.h"
#include "harness/SimulatedPlayer.h"
#include "support/Workload.h"

namespace {

using EnduranceTest = GameTest;

TEST_F(EnduranceTest, TheRandomPlayerBreaksNothing) {
    // A seed has a process to itself, so neither a crash nor leftover static state reaches the
    // next one.
    ForSeeds(Workload(8, 3), [](int seed) { return Endurance::Soak(seed, 900); });
}

TEST_F(EnduranceTest, AKilledGameRestartsInTheStateOfAFinishedFrame) {
    ForSeeds(4, [](int seed) { return Endurance::Kill(seed, Workload(4, 1)); });
}

TEST_F(EnduranceTest, NothingPilesUpFromMatchToMatch) {
    // This runs in the test's own process, one match after another, since what piles up would be
    // lost with a child.
    Endurance::Repeat(1, 20);
}

TEST_F(EnduranceTest, OneBadEntryOfTheSaveNeitherStopsTheGameNorHarmsTheOthers) {
    const std::string today = options.now.ToString(), heads = R"({"target":["","1001","1002","1003"]})";
    // A complete save with 39 entries. A case damages one of them and leaves the other 38 as they
    // are here.
    const SaveStore::Values sound{
        {"gold", 300},
        {"strength", 40},
        {"guideStatus", 9},
        {"playerExp", 7},
        {"playerLevel", 3},
        {"hpLevel", 4},
        {"goodHitLevel", 5},
        {"criHitLevel", 6},
        {"enemyLevel", 8},
        {"enemyHp", 120},
        {"enemyAtk", 15},
        {"enemyCri", 20},
        {"continuesMatchWinTimes", 2},
        {"curPlayerSkinId", "1001"},
        {"curHeadSkinId", "1001"},
        {"curRacketSkinId", "1002"},
        {"curBodySkinIndex", 0},
        {"ownPlayerSkinIds", R"({"target":["1001"]})"},
        {"ownHeadSkinIds", R"({"target":["1001"]})"},
        {"ownRacketSkinIds", R"({"target":["1001","1002"]})"},
        {"unlockedHeadSkinIds", heads},
        {"shopFinishUnlockHeadSkinIds", heads},
        {"shopAnimUnlockHeadSkinIds", R"({"target":[]})"},
        {"racketPartsDict", R"({"keys":["1005"],"values":[1]})"},
        {"competitionDataDict",
         R"({"keys":["1001"],"values":[{"configId":"1001","leftCDTime":0,"isCompleted":true}]})"},
        {"playRoundWinTimes", 1},
        {"resultRewardRoundTimes", 3},
        {"signNum", 2},
        {"signData", today},
        {"NumberOfGames", 9},
        {"TotalGameTime", 600},
        {"TotalDrawTimes", 2},
        {"maxKillEnemyLevel", 8},
        {"lastShowWatchNoInterTime", today},
        {"noInterEndTime", today},
        {"watchNoInterRewardADTimes", 1},
        {"is_vibrate_on", 1},
        {"IsSoundEffectMute", 0},
        {"IsBackgroundMute", 0}};
    // Both ends of the int range, JSON that breaks off, a day far in the future, and well-formed
    // JSON with ids such as "x". Put in place of numbers and texts alike, they also give entries
    // the wrong type.
    const std::vector<SaveStore::Value> bad{std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                            R"({"target":["1001)", "9999-12-31T23:59:59",
                                            R"({"target":["x"],"keys":["1005"],"values":[{"configId":"x"}]})"};
    // A bad day begins its group afresh, and without a sign-in of today the calendar opens and pays.
    const auto belongTogether = [](const std::string& a, const std::string& b) {
        const auto both = [&](const char* part) { return a.find(part) != a.npos && b.find(part) != b.npos; };
        return a == b || both("sign") || both("Inter") || (a == "gold" && b == "signData");
    };

    // 39 entries times 5 bad values make 195 cases. Seed 8 is index 7: 7 / 5 picks the second key
    // in the container's order and 7 % 5 = 2 the broken JSON.
    ForSeeds(static_cast<int>(sound.size() * bad.size()), [&](int seed) {
        const auto index = static_cast<std::size_t>(seed - 1);
        const std::string badKey = std::next(sound.begin(), index / bad.size())->first;
        SCOPED_TRACE(badKey + ", case " + std::to_string(index % bad.size()));
        options.store = sound;
        options.store[badKey] = bad[index % bad.size()];
        // The fixture turns the tutorial off. It is on here so that a damaged guideStatus has its
        // effect.
        options.set["enableGuide"] = "true";
        Start().StepSeconds(1);

        for (const auto& [key, value] : sound) {
            // The damaged entry itself is excused, since the game may repair it. A sound entry
            // that has vanished makes at() throw, which fails the case as well.
            EXPECT_TRUE(belongTogether(key, badKey) || game().store().values().at(key) == value) << key;
        }
        // Starting the tutorial again is an accepted outcome, and there is no home screen to check
        // then.
        if (game().IsActive("GuideStandTalkPanel")) return;
        ASSERT_TRUE(game().IsActive("HomePanel"));
        // A step of 1 plays a match in every case. A step of 11 plays in 17 of them, and as 11 and
        // 5 share no factor, these still go through all five bad values.
        if (seed % Workload(1, 11) != 0) return;
        SimulatedPlayer player(game());
        player.timingError = 0.15f;
        player.PlayMatch();
    });
}

}  // namespace
