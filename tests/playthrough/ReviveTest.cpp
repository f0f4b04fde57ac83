/*
 * Follows the revive offer through its ways out: taken, declined, run out, or hurried along by
 * taps. The tests step the clock from the defeat and rely on the panel's timetable, in which the
 * count stands at 10 for the first second and then falls by one each second. A defeat goes through
 * the closing state to a single LosePanel, which ExpectDefeat checks. The last part describes the
 * offer's advert for the shared table of advert cases.
 */
#include "engine/platform/HostProtocol.h"
#include "harness/MatchTest.h"
#include "playthrough/RewardedAdvertTest.h"
#include "screens/match/MatchEnding.h"

namespace {

using testing::SizeIs;

// The first test expects this head as the model named Panda, so the two must change together.
constexpr const char* kNewHead = "1005";

void LoseToANewHead(Harness& game) {
    MatchEnding{.enemyHead = kNewHead}.Lose(game);
}

class ReviveTest : public MatchTest {
protected:
    std::string Count() const { return game().TextOf("RebornPanel/tx_mask_time"); }
    // The panel still exists while it closes, so its animation state is what tells the two apart.
    bool IsClosing() const { return game().LookOf("RebornPanel").state == "closelose"; }

    // Call it once closing has begun. Exactly one LosePanel also rules out a second defeat from a
    // late tap or message.
    void ExpectDefeat() const {
        game().StepSeconds(2.2);
        EXPECT_THAT(Panels("RebornPanel"), SizeIs(0));
        EXPECT_THAT(Panels("LosePanel"), SizeIs(1));
    }
};

TEST_F(ReviveTest, ARevivedMatchCanBeWonWithItsHead) {
    StartAtHome().StartMatch();
    // Set after the start, so that it replaces the head the match began with.
    TempDataManager::enemyUseHeadSkinId = kNewHead;
    human().AimAt(Aim::Never);
    ASSERT_EQ(human().FinishMatch(), Outcome::ReviveOffered);
    game().StepSeconds(3);
    EXPECT_TRUE(game().IsActive("RebornPanel/model/Panda"));

    game().Tap("RebornPanel/btn_Ads");
    game().StepSeconds(1.2);
    ASSERT_THAT(Panels("RebornPanel"), SizeIs(0));
    human().AimAt(Aim::Perfect);
    EXPECT_EQ(human().FinishMatch(), Outcome::Won);
    EXPECT_TRUE(RecordUtil::Contains(RecordUtil::unlockedHeadSkinIds, kNewHead));
}

TEST_F(ReviveTest, ADeclinedOfferTakesNoMoreInput) {
    LoseToANewHead(Start());
    game().StepSeconds(0.5);
    game().Tap("RebornPanel/btn_No");
    EXPECT_TRUE(IsClosing());
    EXPECT_FALSE(game().IsActive("RebornPanel/model"));

    // The count-down would have begun by now.
    game().StepSeconds(0.6);
    for (const char* control : {"RebornPanel/Panel", "RebornPanel/btn_Ads", "RebornPanel/btn_No"}) game().Tap(control);
    EXPECT_EQ(Count(), "10");
    EXPECT_EQ(AdvertsAskedFor(), 0u);
    ExpectDefeat();
}

// The count starts after 1 second, so 4.5 seconds in it has gone from 10 to 7, and it runs out at
// 11. The steps below stop at 10.8, still open, and 11.1, closing.
TEST_F(ReviveTest, TheOfferRunsOutEvenWhileAnAdvertIsAwaited) {
    LoseToANewHead(Start());
    game().StepSeconds(4.5);
    EXPECT_EQ(Count(), "7");
    EXPECT_EQ(game().LookOf("RebornPanel/time_7").state, "time");
    EXPECT_NE(game().LookOf("RebornPanel/time_6").state, "time");

    game().SetAdverts(AdvertMode::Manual);
    game().Tap("RebornPanel/btn_Ads");
    game().StepSeconds(6.3);
    EXPECT_FALSE(IsClosing());
    game().StepSeconds(0.3);
    EXPECT_TRUE(IsClosing());
    // The advert completes only after closing has begun, so it must no longer revive the player.
    Deliver({HostProtocol::kAdvertCompleted, HostProtocol::kAdvertHidden});
    ExpectDefeat();
}

// The tap at half a second is ignored, so the count still reads 10 when the loop begins. From then
// on each tap takes off one.
TEST_F(ReviveTest, TapsHurryTheCountFromTheSecondSecondOn) {
    LoseToANewHead(Start());
    game().StepSeconds(0.5);
    game().Tap("RebornPanel/Panel");
    game().StepSeconds(0.6);
    for (int count = 10; count > 0; --count) {
        EXPECT_EQ(Count(), std::to_string(count));
        EXPECT_FALSE(IsClosing());
        game().Tap("RebornPanel/Panel");
    }
    game().Step();
    EXPECT_TRUE(IsClosing());
    ExpectDefeat();
}

const RewardedAdvert kRevive{
    .tag = "reborn",
    .reach =
        [](Harness& game) {
            LoseToANewHead(game);
            game.StepSeconds(0.5);
        },
    .button = "RebornPanel/btn_Ads",
    .leave = [](Harness& game) { game.Tap("RebornPanel/btn_No"); },
    .check =
        [](const AdvertOutcome& outcome) {
            // Without a reward the offer is still open, since 0.5 and 6 seconds fall short of the
            // 11 it lasts. Leaving ends it in defeat, even if the advert completes later.
            EXPECT_THAT(Panels("RebornPanel"), SizeIs(outcome.watched ? 0 : 1));
            EXPECT_THAT(Panels("LosePanel"), SizeIs(outcome.left ? 1 : 0));
            // A revive clears the counts of the match.
            EXPECT_EQ(TempDataManager::playerGoodTimes == 0, outcome.watched && !outcome.left);
        },
};

INSTANTIATE_TEST_SUITE_P(Revive, RewardedAdvertTest, InEveryCase({kRevive}), NameOfCase);

}  // namespace
