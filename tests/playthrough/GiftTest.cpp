/*
 * Follows the gift that a player gets for filling the win track: how the track shows the wins,
 * when the box opens and what it pays. The options pin the random amounts, so that the tests can
 * name exact sums. A table of moments after a match drives ResultKillTest, which kills the game
 * there and checks in restarted games that the rewards were stored once. The advert that doubles
 * the gift is described as data and run by the shared RewardedAdvertTest.
 */
#include <ostream>

#include "engine/platform/HostProtocol.h"
#include "framework/config/Tables.h"
#include "framework/sdk/VexaApplication.h"
#include "framework/ui/PanelManager.h"
#include "game/GameHelper.h"
#include "harness/MatchTest.h"
#include "playthrough/RewardedAdvertTest.h"
#include "screens/match/GiftPanel.h"
#include "screens/match/MatchEnding.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

constexpr int kGold = 70, kStrength = 9;

// Equal lower and upper bounds leave the draw one result: 70 gold, 9 strength and a track of 3
// wins.
void TuneGift(HarnessOptions& options) {
    MatchEnding::Tune(options);
    options.set["resultGetMinCoin"] = options.set["resultGetMaxCoin"] = std::to_string(kGold);
    options.set["resultGetMinStrength"] = options.set["resultGetMaxStrength"] = std::to_string(kStrength);
    options.set["resultGetNeedMinNum"] = options.set["resultGetNeedMaxNum"] = "3";
}

// Stores 3 wins of 4, so the next win fills the track. It includes TuneGift because the advert
// suite uses it without the GiftTest constructor.
void TuneOneWinShort(HarnessOptions& options) {
    TuneGift(options);
    options.store.insert({{"playRoundWinTimes", 3}, {"resultRewardRoundTimes", 4}});
}

void WinTheGift(Harness& game) {
    MatchEnding().Win(game);
    // The box opens at 1.7 seconds and its buttons answer from 2 on, so at 2.6 it can be tapped.
    game.StepSeconds(2.6);
}

class GiftTest : public MatchTest {
protected:
    GiftTest() { TuneGift(options); }

    // Gives the animation state of the track's cells from first to last, with an empty text for a
    // cell that plays none.
    std::vector<std::string> Track() const {
        std::vector<std::string> states;
        for (int i = 0; i < game().Get("WinPanel/reward").childCount(); ++i) {
            states.push_back(game().LookOf("WinPanel/reward/#" + std::to_string(i)).state.value_or(""));
        }
        return states;
    }
};

TEST_F(GiftTest, ThreeWinsFillTheTrackAndTheNextMatchBeginsAnother) {
    // High hit levels let the player win three real matches in a row.
    options.store.insert({{"goodHitLevel", 200}, {"criHitLevel", 200}});
    StartAtHome();
    game().SetAdverts(AdvertMode::None);
    for (int win = 1; win < 3; ++win) {
        ASSERT_TRUE(human().PlayMatch());
        EXPECT_EQ(Stored("gold"), 0);
    }
    // The third match is played in two parts, so that the test stops at the result screen and can
    // watch the track open.
    human().StartMatch();
    ASSERT_EQ(human().FinishMatch(), Outcome::Won);
    // At 1.6 seconds the track has opened, at 1.2, but the box, due at 1.7, has not.
    game().StepSeconds(1.6);
    EXPECT_THAT(Track(), ElementsAre("giftIdle02", "giftIdle02", "giftOpen"));
    EXPECT_THAT(Panels("GiftPanel"), SizeIs(0));

    // Dropping the earlier sounds leaves those of the next second, in which the box opens.
    game().TakeSounds();
    game().StepSeconds(1);
    EXPECT_THAT(game().TakeSounds(),
                IsSupersetOf({"Sounds/Effects/CoinBurst", "Sounds/Effects/StrengthBurst", "Sounds/Effects/GiftOpen"}));
    EXPECT_EQ(game().TextOf("GiftPanel/reward/#0/Number"), std::to_string(kGold));
    EXPECT_EQ(game().LookOf("GiftPanel/reward/#1/Icon").sprite, "Ball");
    EXPECT_GT(game().Get("TopPanel").siblingIndex(), game().Get("GiftPanel").siblingIndex());
    // The box lies over the victory screen, whose own button must not answer through it.
    EXPECT_NE(game().Tap("WinPanel/Return"), "Return");

    // Read after the match has paid its own strength, so the difference below is the gift alone.
    const int strength = Stored("strength");
    game().Tap("GiftPanel/Return");
    EXPECT_EQ(Stored("gold"), kGold);
    EXPECT_EQ(Stored("strength"), strength + kStrength);

    human().GoHome();
    human().StartMatch();
    // The filled track is cleared by the start of the next match and not by taking the gift.
    EXPECT_EQ(Stored("playRoundWinTimes"), 0);
}

TEST_F(GiftTest, TheNewestWinArrivesAfterASecond) {
    options.store.insert({{"playRoundWinTimes", 1}, {"resultRewardRoundTimes", 4}});
    MatchEnding().Win(Start());
    game().StepSeconds(1.1);
    // One stored win and the new one make 2 of 4. At 1.1 seconds only the old win shows; the
    // second cell stays empty until its stamp comes, between here and 1.3.
    EXPECT_THAT(Track(), ElementsAre("giftIdle02", "", "", "giftIdle"));

    game().TakeSounds();
    game().host().ForgetCalls();
    game().StepSeconds(0.2);
    EXPECT_THAT(Track(), ElementsAre("giftIdle02", "getIn", "", "giftIdle"));
    EXPECT_THAT(game().TakeSounds(), Contains("Sounds/Effects/WinStamp"));
    EXPECT_THAT(game().host().CallsOf("TapticImpact"),
                Contains(HostArguments{static_cast<std::int32_t>(TapticImpactType::Heavy)}));
    game().StepSeconds(2);
    // Long after the time at which a box would open there is none, as 2 wins do not fill a track
    // of 4.
    EXPECT_THAT(Panels("GiftPanel"), SizeIs(0));
}

TEST_F(GiftTest, AnEmptyBoxClosesAtOnce) {
    TuneOneWinShort(options);
    // With this chance at 100 the box comes up without a single reward in its list, and Return
    // must still close it.
    options.set["resultGetSkinProb"] = "100";
    WinTheGift(Start());
    EXPECT_EQ(game().Get("GiftPanel/reward").childCount(), 0);
    game().Tap("GiftPanel/Return");
    game().StepSeconds(0.4);
    EXPECT_THAT(Panels("GiftPanel"), SizeIs(0));
}

TEST_F(GiftTest, ASkinIsShownByItsIconAndNotCredited) {
    Start();
    // The panel is opened directly with a chosen list, so no match has paid anything and the save
    // shows what the panel credits: the 5 coins and nothing for the two skins.
    PanelManager::Create<GiftPanel>("UI/Prefabs/GiftPanel", PanelManager::UpCanvas())
        ->InitUI({{ItemType::RacketSkin, "1002"}, {ItemType::PlayerSkin, "1003"}, {ItemType::Coin, "5"}});
    game().StepSeconds(1);
    EXPECT_EQ(game().LookOf("GiftPanel/reward/#0/Icon").sprite, RacketSkinTemplate::Dic().at("1002").icon);
    EXPECT_EQ(game().LookOf("GiftPanel/reward/#1/Icon").sprite, PlayerSkinTemplate::Dic().at("1003").icon);
    EXPECT_EQ(game().TextOf("GiftPanel/reward/#0/Number"), "");
    game().Tap("GiftPanel/Return");
    EXPECT_EQ(Stored("gold"), 5);
    EXPECT_EQ(Stored("strength"), 0);
}

// What the player does just before the kill
enum class Before {
    Nothing,
    GoingToTheBackground,
    AskingForTheBoxsAdvert,
    AskingForTheDoublingAdvert,
    Return,
    TakingTheGift
};

// A moment after the end of a match at which the game is killed.
struct ResultKill {
    const char* name;
    // The win is the fourth of four and brings the gift; otherwise it is the second of four.
    bool fillsTheTrack;
    double seconds;  // after the result screen has opened; below 0, after the winning frame
    Before before = Before::Nothing;
    bool lost = false;
};

// GoogleTest finds this by its argument's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const ResultKill& kill, std::ostream* out) {
    *out << kill.name;
}

// The screen opens a second after the winning frame; the filled track opens at 1.2 s and the box at 1.7 s; "Return"
// and the doubling advert answer from 2 s on.
const ResultKill kResultKills[] = {
    {"BeforeTheScreen", true, -0.5},
    {"AsTheScreenOpens", true, 0},
    {"AsTheTrackOpens", true, 1.3},
    {"WithTheBoxOpen", true, 2},
    {"WithTheBoxOpenInTheBackground", true, 2, Before::GoingToTheBackground},
    {"DuringTheBoxsAdvert", true, 2, Before::AskingForTheBoxsAdvert},
    {"AfterTheGiftWasTaken", true, 2, Before::TakingTheGift},
    {"WithReturnShown", false, 2.5},
    {"DuringTheDoublingAdvert", false, 2.5, Before::AskingForTheDoublingAdvert},
    {"AfterReturn", false, 2.5, Before::Return},
    {"AfterADefeat", false, 1.5, Before::Nothing, true},
};

class ResultKillTest : public GiftTest, public testing::WithParamInterface<ResultKill> {
protected:
    ResultKillTest() {
        // The counts before the match. A win makes them 4 or 2, and a defeat leaves the 1.
        options.store.insert({{"playRoundWinTimes", GetParam().fillsTheTrack ? 3 : 1}, {"resultRewardRoundTimes", 4}});
    }

    void Reach() {
        const ResultKill& kill = GetParam();
        // The result screen opens a second after the winning frame, so -0.5 stops half a second
        // after that frame, before there is a screen.
        if (kill.seconds < 0) {
            MatchEnding().DecideWin(Start());
            game().StepSeconds(-kill.seconds);
            return;
        }
        kill.lost ? MatchEnding().Lose(Start()) : MatchEnding().Win(Start());
        game().StepSeconds(kill.seconds);
        // Adverts now move only when the test sends their messages.
        game().SetAdverts(AdvertMode::Manual);
        const auto askForAdvert = [&](const char* button) {
            game().Tap(button);
            EXPECT_EQ(AdvertsAskedFor(), 1u);
            // Only the showing is reported, never the completion, so the game dies with the advert
            // open and nothing earned by it.
            Deliver({HostProtocol::kAdvertShown});
        };
        switch (kill.before) {
            case Before::Nothing: break;
            case Before::GoingToTheBackground: game().SetBackground(true); break;
            case Before::AskingForTheBoxsAdvert: askForAdvert("GiftPanel/ads"); break;
            case Before::AskingForTheDoublingAdvert: askForAdvert("WinPanel/ads"); break;
            case Before::Return: game().Tap("WinPanel/Return"); break;
            case Before::TakingTheGift: game().Tap("GiftPanel/Return"); break;
        }
    }

    // The match's strength and experience once, unless it was lost, and the gift once, if it won one.
    void ExpectPaidOnce(int wins) const {
        const ResultKill& kill = GetParam();
        EXPECT_EQ(Stored("strength"), (kill.lost ? 0 : MatchEnding::kReward) + (kill.fillsTheTrack ? kStrength : 0));
        EXPECT_EQ(Stored("gold"), kill.fillsTheTrack ? kGold : 0);
        EXPECT_EQ(Stored("playRoundWinTimes"), wins);
        // The experience of the opponent that the win moved on to, as the victory screen grants it
        EXPECT_EQ(Stored("playerExp"), kill.lost ? 0 : GameHelper::GetEnemyPropertyTem(Stored("enemyLevel")).exp);
    }
};

TEST_P(ResultKillTest, TheRestartedGameHasBeenPaidOnce) {
    const ResultKill& kill = GetParam();
    // The count that the save must hold: 3 + 1 for a filled track, 1 after a defeat, 1 + 1 after
    // another win.
    const int wins = kill.fillsTheTrack ? 4 : kill.lost ? 1 : 2;
    KilledInChild([&] { Reach(); });
    // The restart must read what the killed game left in the folder, not the values that this test
    // began with.
    options.store.clear();
    // The first restart runs in a child and quits normally. The second one, below, would reveal a
    // reward that is paid again at every start. The child has to come first, as RunChildren
    // refuses once a game has started here.
    InChild([&] {
        Start();
        ExpectPaidOnce(wins);
    });
    Start();
    ExpectPaidOnce(wins);
    SimulatedPlayer(game()).StartMatch();
    // A new match empties a filled track and leaves an unfinished one as it was; neither may pay
    // again.
    ExpectPaidOnce(kill.fillsTheTrack ? 0 : wins);
}

INSTANTIATE_TEST_SUITE_P(, ResultKillTest, testing::ValuesIn(kResultKills),
                         [](const testing::TestParamInfo<ResultKill>& info) { return info.param.name; });

const RewardedAdvert kGiftDouble{
    .tag = "GiftPanelDouble",
    .prepare = TuneOneWinShort,
    .reach = WinTheGift,
    .button = "GiftPanel/ads",
    .leave = [](Harness& game) { game.Tap("GiftPanel/Return"); },
    .check =
        [](const AdvertOutcome& outcome) {
            // A watched advert pays 140 gold and 18 strength and closes the box by itself.
            // Otherwise the box stays, and Return pays the plain 70 and 9.
            EXPECT_THAT(Panels("GiftPanel"), SizeIs(outcome.watched ? 0 : 1));
            if (!outcome.watched) outcome.game.Tap("GiftPanel/Return");
            const int times = outcome.watched ? 2 : 1;
            EXPECT_EQ(outcome.Gain("gold"), times * kGold);
            EXPECT_EQ(outcome.Gain("strength"), times * kStrength);
        },
};

INSTANTIATE_TEST_SUITE_P(Gift, RewardedAdvertTest, InEveryCase({kGiftDouble}), NameOfCase);

}  // namespace
