/*
 * Follows the win and lose panels from their opening to the home screen, and checks the count-up,
 * the share bars, the payout and what is stored. MatchEnding plants the hit counts and opens the
 * panel, and the waits are then measured from that frame. The last part describes both doubling
 * adverts as data for the shared RewardedAdvertTest suite, which runs each through its cases.
 */
#include "engine/Engine.h"
#include "framework/config/Tables.h"
#include "game/GameHelper.h"
#include "harness/MatchTest.h"
#include "playthrough/RewardedAdvertTest.h"
#include "screens/match/MatchEnding.h"

namespace {

using testing::Contains;

constexpr int kReward = MatchEnding::kReward;

class ResultPanelTest : public MatchTest {
protected:
    // The rates are set in the constructor, so they are in place before a test body calls Start.
    ResultPanelTest() { MatchEnding::Tune(options); }

    int Strength() const { return Stored("strength"); }
};

TEST_F(ResultPanelTest, AVictoryCountsUpThenPaysOnReturn) {
    MatchEnding().Win(Start());
    game().StepSeconds(1.4);
    EXPECT_EQ(game().TextOf("WinPanel/strength_num"), "0");
    EXPECT_FALSE(game().IsActive("WinPanel/Return"));
    // The button is already there and takes the tap, but it must not ask for an advert this early.
    EXPECT_EQ(game().Tap("WinPanel/ads"), "ads");
    EXPECT_EQ(AdvertsAskedFor(), 0u);

    game().StepSeconds(1.2);
    EXPECT_EQ(game().TextOf("WinPanel/strength_num"), std::to_string(kReward));
    // The number on show is not yet paid: the strength is stored by the tap on Return, long before
    // the panel has left.
    EXPECT_EQ(Strength(), 0);
    game().Tap("WinPanel/Return");
    EXPECT_EQ(Strength(), kReward);
    EXPECT_FALSE(game().IsActive("WinPanel/ads") || game().IsActive("WinPanel/Return"));

    game().StepSeconds(2.8);
    EXPECT_EQ(game().LookOf("WinPanel").state, "WinPanel_out");
    game().StepSeconds(0.3);
    ExpectHomeOnce();
}

TEST_F(ResultPanelTest, AVictoryRaisesOneLevelAndReportsIt) {
    // A large stock of experience makes sure that the win brings a level.
    options.store.insert({{"playerExp", 100'000}, {"TotalGameTime", 500}});
    Start().MoveClock(60);
    MatchEnding().Win(game());

    // The opponent's level has already moved on.
    const int left = 100'000 + GameHelper::GetEnemyPropertyTem(2).exp - GameHelper::PlayerGrowth("exp", 1);
    EXPECT_EQ(Stored("playerExp"), left);
    EXPECT_EQ(Stored("playerLevel"), 2);
    // Whole seconds since the start are added to the stored 500: 60.9 elapsed seconds would give
    // 560.
    const int total = 500 + TruncateToInt((Engine::Get().wallClock() - options.now).totalSeconds());
    EXPECT_EQ(Stored("TotalGameTime"), total);
    EXPECT_THAT(TakeReports(), Contains("LevelUp totalGameTime=" + std::to_string(total) + " totalOnLineGameTimes=1"));
}

TEST_F(ResultPanelTest, ADefeatHoldsThePlayerForASecondAndPaysNothing) {
    MatchEnding().Lose(Start());
    game().StepSeconds(0.8);
    // The tap reaches Return after 0.8 seconds but does nothing, as the buttons are still up.
    // After one full second the same tap closes the panel.
    EXPECT_EQ(game().Tap("LosePanel/Return"), "Return");
    EXPECT_TRUE(game().IsActive("LosePanel/ads"));

    // It closes in the middle of its count-up.
    game().StepSeconds(0.2);
    game().Tap("LosePanel/Return");
    game().StepSeconds(0.9);
    EXPECT_EQ(game().LookOf("LosePanel").state, "LosePanel_out");
    game().StepSeconds(1);
    ExpectHomeOnce();
    // The planted hits were worth 230, so a zero here shows that a plain defeat pays nothing.
    EXPECT_EQ(Strength(), 0);
    EXPECT_EQ(Stored("playerExp"), 0);
    EXPECT_EQ(Stored("playRoundWinTimes"), 0);
}

TEST_F(ResultPanelTest, DoublingStopsTheCountUpAndCannotBeRepeated) {
    // Before the count-up is under way, and during it.
    for (const double wait : {0.6, 1.7}) {
        InChild([&] {
            MatchEnding().Lose(Start());
            game().StepSeconds(wait);
            game().Tap("LosePanel/ads");
            // A few frames let the advert finish. The second tap is still taken by the button, but
            // must not ask for another.
            game().Step(4);
            EXPECT_EQ(game().Tap("LosePanel/ads"), "ads");
            // A count-up still running would overwrite the doubled 460, so the number is read
            // repeatedly over 1.8 seconds.
            for (int look = 0; look < 6; ++look) {
                game().StepSeconds(0.3);
                EXPECT_EQ(game().TextOf("LosePanel/strength_num"), std::to_string(2 * kReward));
            }
            EXPECT_EQ(AdvertsAskedFor(), 1u);
        });
    }
}

TEST_F(ResultPanelTest, ShareBarsMoveToEachSidesShare) {
    MatchEnding().Lose(Start());
    game().StepSeconds(0.9);
    // Before they move, the bars give the whole width to the opponent.
    EXPECT_EQ(FillOf("LosePanel/Good/PlayerPercentage"), 0);
    EXPECT_EQ(FillOf("LosePanel/Good/EnemyPercentage"), 1);

    game().StepSeconds(1.2);
    // The Good hits stand 3 to 1, so the shares are 3/4 and 1/4.
    EXPECT_EQ(FillOf("LosePanel/Good/PlayerPercentage"), 0.75f);
    EXPECT_EQ(FillOf("LosePanel/Good/EnemyPercentage"), 0.25f);
    const Rect bar = *game().LookOf("LosePanel/Good/PlayerPercentage").rect;
    for (const auto& [number, text, middle] : {std::tuple("LosePanel/Good/PlayerPercentage_num", "3", 0.375f),
                                               std::tuple("LosePanel/Good/EnemyPercentage_num", "1", 0.875f)}) {
        EXPECT_EQ(game().TextOf(number), text);
        // Each number sits in the middle of its own share: the player's covers 0 to 0.75, with its
        // middle at 0.375, and the opponent's 0.75 to 1, with its middle at 0.875.
        EXPECT_NEAR(game().Get(number).position().x, bar.center().x + (middle - 0.5f) * bar.size().x, 0.5f);
    }
    EXPECT_EQ(FillOf("LosePanel/Perfect/PlayerPercentage"), 1);
    // Perfect hits stand 2 to 0, so the opponent has no share for a number to sit in.
    EXPECT_FALSE(game().IsActive("LosePanel/Perfect/EnemyPercentage_num"));
}

TEST_F(ResultPanelTest, AVictoryWithoutAHitShowsNoEmptyRowAndStillCounts) {
    MatchEnding{.playerGood = 0, .playerPerfect = 0}.Win(Start());
    game().StepSeconds(2.6);
    // Neither side has a Perfect hit, so that row has nothing to divide and is hidden. The Good
    // row stays for the opponent's single hit.
    EXPECT_FALSE(game().IsActive("WinPanel/Perfect"));
    EXPECT_FALSE(game().IsActive("WinPanel/Good/PlayerPercentage_num"));
    EXPECT_TRUE(game().IsActive("WinPanel/Good/EnemyPercentage_num"));
    EXPECT_EQ(game().TextOf("WinPanel/strength_num"), "0");
    EXPECT_EQ(Stored("playRoundWinTimes"), 1);
    EXPECT_GT(Stored("playerExp"), 0);
}

const RewardedAdvert kWinDouble{
    .tag = "winDouble",
    .prepare = MatchEnding::Tune,
    .reach =
        [](Harness& game) {
            MatchEnding().Win(game);
            game.StepSeconds(2.2);
        },
    .button = "WinPanel/ads",
    .leave = [](Harness& game) { game.Tap("WinPanel/Return"); },
    .check =
        [](const AdvertOutcome& outcome) {
            if (!outcome.watched) SimulatedPlayer(outcome.game).GoHome();
            // Watching pays 460 and declining 230, since a win pays its plain reward anyway.
            EXPECT_EQ(outcome.Gain("strength"), (outcome.watched ? 2 : 1) * kReward);
            EXPECT_EQ(TempDataManager::hasWatchResultRewardAD, outcome.watched);
            EXPECT_EQ(TempDataManager::lastShowInterADTime != DateTime(), outcome.watched);
            ExpectHomeOnce();
        },
};

const RewardedAdvert kLoseDouble{
    .tag = "loseDouble",
    .prepare = MatchEnding::Tune,
    .reach =
        [](Harness& game) {
            MatchEnding().Lose(game);
            // This is past the first second, in which the panel ignores taps.
            game.StepSeconds(1.2);
        },
    .button = "LosePanel/ads",
    .leave = [](Harness& game) { game.Tap("LosePanel/Return"); },
    .check =
        [](const AdvertOutcome& outcome) {
            if (!outcome.watched) SimulatedPlayer(outcome.game).GoHome();
            // Unlike a win, a defeat pays nothing unless the advert is watched, and then it pays
            // the doubled 460.
            EXPECT_EQ(outcome.Gain("strength"), outcome.watched ? 2 * kReward : 0);
            EXPECT_FALSE(TempDataManager::hasWatchResultRewardAD);
            ExpectHomeOnce();
        },
};

INSTANTIATE_TEST_SUITE_P(Results, RewardedAdvertTest, InEveryCase({kWinDouble, kLoseDouble}), NameOfCase);

}  // namespace
