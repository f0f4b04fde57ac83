/*
 * Checks the top bar's counters, experience fill and power box by reading the drawn text, fill and
 * positions while the game is stepped. The tests let a second pass after the start, then change
 * the record or call the panel directly, and compare the two during an animation and after it. A
 * gain is counted up with a delay, so the clock has to be stepped before it can be read, while a
 * spend shows at once. The second fixture steers the opponent's power through the enemy fields of
 * the record and follows the marker, the band's text and the sounds.
 */
#include "screens/home/TopPanel.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "framework/config/Tables.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "game/roles/Player.h"
#include "harness/MatchTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kCanvasHeight = 1920;

class TopPanelTest : public MatchTest {
protected:
    // std::stoi throws on text that does not begin with a number, which fails the test.
    int Shown(const std::string& counter) { return std::stoi(game().TextOf("TopPanel/" + counter)); }
    float ExpFill() { return FillOf("TopPanel/PlayerExp"); }
};

TEST_F(TopPanelTest, OpensOnTheStoredValues) {
    options.store.insert({{"gold", 12345}, {"strength", 67}, {"playerLevel", 3}, {"playerExp", 25}});
    Start().StepSeconds(1);
    EXPECT_EQ(game().TextOf("TopPanel/PlayerLevel"), "LEVEL 3");
    EXPECT_EQ(game().TextOf("TopPanel/gold_Number"), "12345");
    EXPECT_EQ(game().TextOf("TopPanel/strength_Number"), "67");
    EXPECT_EQ(Shown("CombatText"), GameManager::Instance->player->GetPower());
    // Rules out an empty bar, for which the next comparison could pass with zero on both sides.
    EXPECT_GT(ExpFill(), 0);
    EXPECT_FLOAT_EQ(ExpFill(), RecordUtil::GetExpPercent());
}

TEST_F(TopPanelTest, AGainCountsUpAfterItsDelayAndASpendJumps) {
    Start().StepSeconds(1);
    RecordUtil::AddGold(1000);
    game().StepSeconds(0.6);
    // The count has not begun at 0.6 s, is under way at 1.1 s and is over at 3.1 s.
    EXPECT_EQ(Shown("gold_Number"), 0);
    EXPECT_FALSE(game().Find("TopPanel/gold/increase"));
    game().StepSeconds(0.5);
    EXPECT_THAT(Shown("gold_Number"), testing::AllOf(testing::Gt(0), testing::Lt(1000)));
    EXPECT_TRUE(game().Find("TopPanel/gold/increase"));
    game().StepSeconds(2);
    EXPECT_EQ(Shown("gold_Number"), 1000);

    RecordUtil::CostGold(300);
    // Read without a step in between: the spend must write its figure in the same call.
    EXPECT_EQ(Shown("gold_Number"), 700);
    game().StepSeconds(1);
    EXPECT_FALSE(game().Find("TopPanel/gold/increase"));
}

TEST_F(TopPanelTest, ACounterEndsOnTheRecordWheneverASpendInterruptsItsCount) {
    Start().StepSeconds(1);
    for (const double wait : {0.2, 0.8, 1.2, 1.6}) {
        // A small and a large spend put the new total on either side of a running count. With 500
        // of 1000 shown, spending 10 leaves 990 still above it, and spending 990 leaves 10 below
        // it. The record is not reset between rounds, so totals build up.
        for (const int spend : {10, 990}) {
            RecordUtil::AddStrength(1000);
            game().StepSeconds(wait);
            RecordUtil::CostStrength(spend);
            game().StepSeconds(2);
            EXPECT_EQ(Shown("strength_Number"), RecordUtil::strength) << spend << " spent after " << wait << " s";
        }
    }
}

TEST_F(TopPanelTest, TheBoxStopsACountThatWouldEndOnAnOlderPower) {
    Start().StepSeconds(1);
    // Starts a count towards the power of this moment, which the added levels then make out of
    // date. Were it still running after Refresh, its end would write the older figure over the new
    // one.
    TopPanel::Instance->RefreshPlayerPower(true, 0.7f, 1);
    RecordUtil::AddHpLevel(5);
    TopPanel::Instance->Refresh();
    game().StepSeconds(2);
    EXPECT_EQ(Shown("CombatText"), GameManager::Instance->player->GetPower());
}

TEST_F(TopPanelTest, ExperienceRunsThroughFullAfterALevelUp) {
    Start().StepSeconds(1);
    const float before = 0.9f;
    game().Get("TopPanel/PlayerExp").Get<Image>()->SetFill(before);
    RecordUtil::playerLevel = 2;
    RecordUtil::playerExp = 10;
    TopPanel::Instance->RefreshExpAndLevel();
    EXPECT_EQ(game().TextOf("TopPanel/PlayerLevel"), "LEVEL 2");
    game().StepSeconds(0.2);
    // The fill first climbs on from 0.9 towards full, although the new level's share is smaller.
    EXPECT_GT(ExpFill(), before);
    game().StepSeconds(0.1);
    // Past full, it has started again from the empty end and is climbing to the new share, which
    // it reaches by 0.6 s.
    EXPECT_LT(ExpFill(), RecordUtil::GetExpPercent());
    game().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(ExpFill(), RecordUtil::GetExpPercent());
}

TEST_F(TopPanelTest, LeavesAndComesBackInFront) {
    Start().StepSeconds(1);
    TopPanel& bar = *TopPanel::Instance;
    const auto inFront = [&] { return bar.node().parent()->children().back() == &bar.node(); };
    const auto inSight = [&](const std::string& part) {
        // Parts leave through the top, so one is out of sight once its lower edge stands at the
        // canvas height or above.
        return Canvas::BoundsOf(game().Get("TopPanel/" + part)).min.y < kCanvasHeight;
    };
    bar.Show(true);
    EXPECT_FALSE(inFront()) << "it was shown already";

    for (const bool hasAnim : {true, false}) {
        bar.Hide(hasAnim);
        game().StepSeconds(1);
        // An animated hide moves the parts away and leaves the node active; a plain one switches
        // the node off, so positions are not checked for it.
        EXPECT_EQ(bar.node().active(), hasAnim);
        EXPECT_FALSE(hasAnim && (inSight("gold_ico") || inSight("CombatPanel")));
        bar.Show(true);
        game().StepSeconds(1);
        EXPECT_TRUE(bar.node().active() && inFront() && inSight("gold_ico") && inSight("CombatPanel"));
    }
}

class CombatPanelTest : public MatchTest {
protected:
    // Makes the next opponent's power exactly that, and refreshes the box.
    void MeetOpponent(int power, bool isSmooth) {
        // With attack and critical at zero, only level and hit points are left to tune.
        RecordUtil::enemyAtk = RecordUtil::enemyCri = 0;
        // A level weighs the hit points, and may step over the power that is wanted.
        for (int level = 1; level <= 60 && RecordUtil::GetEnemyPower() != power; ++level) {
            // Each level counts up from no hit points to the first power that is not below the
            // wanted one. If a point were worth 3, a wanted 100 would be passed from 99 to 102,
            // and the next level would be tried.
            RecordUtil::enemyLevel = level;
            RecordUtil::enemyHp = 0;
            while (RecordUtil::GetEnemyPower() < power) ++RecordUtil::enemyHp;
        }
        // Leaves this helper before the refresh, but the calling test runs on.
        ASSERT_EQ(RecordUtil::GetEnemyPower(), power);
        TopPanel::Instance->ccCombatPanel_CombatPanel->RefreshPowerInfo(isSmooth);
    }

    float MarkerX() { return game().Get("TopPanel/indicator").position().x; }
    // Children of ColorClass stand in the order of the table's rows, so one index serves both.
    float EndOfBand(int band) { return Canvas::BoundsOf(game().Get("TopPanel/ColorClass").child(band)).max.x; }
    std::string BandText() { return game().TextOf("TopPanel/diffText"); }
};

TEST_F(CombatPanelTest, TheMarkerStandsAtTheOpponentsPower) {
    Start().StepSeconds(1);
    TopPanel::Instance->ccCombatPanel_CombatPanel->Init();
    const auto bands = CombatLevelTemplate::Lis();
    const int count = static_cast<int>(bands.size());
    ASSERT_EQ(game().Get("TopPanel/ColorClass").childCount(), count);

    for (int i = 0; i < count; ++i) {
        // A band's highest power still belongs to it and puts the marker on its right edge; one
        // more falls into the next band.
        MeetOpponent(bands[i]->maxPower, false);
        EXPECT_NEAR(EndOfBand(i), MarkerX(), 0.01f);
        EXPECT_EQ(BandText(), bands[i]->desc);
    }
    MeetOpponent(bands[0]->maxPower + 1, false);
    EXPECT_EQ(BandText(), bands[1]->desc);
    MeetOpponent(0, false);
    EXPECT_EQ(BandText(), bands[1]->desc) << "a power in no band leaves the text";
    // Beyond the table the marker stops at the last edge and the last text stays.
    MeetOpponent(bands.back()->maxPower + 500, false);
    EXPECT_NEAR(EndOfBand(count - 1), MarkerX(), 0.01f);
    EXPECT_EQ(BandText(), bands.back()->desc);
}

TEST_F(CombatPanelTest, ASlideSoundsAtOnceAndNamesItsBandAtTheEnd) {
    Start().StepSeconds(1);
    const auto bands = CombatLevelTemplate::Lis();
    MeetOpponent(bands[0]->maxPower, false);
    // Empties the list, so that the next take holds just the slide's own sounds.
    game().TakeSounds();

    MeetOpponent(bands[2]->maxPower, true);
    game().StepSeconds(0.9);
    // The sound takes the player's side: a stronger opponent plays PowerDown, a weaker one
    // PowerUp, and an equal one nothing.
    EXPECT_THAT(game().TakeSounds(), ElementsAre("Sounds/Effects/PowerDown"));
    EXPECT_EQ(BandText(), bands[0]->desc);
    game().StepSeconds(0.2);
    EXPECT_EQ(BandText(), bands[2]->desc);
    EXPECT_NEAR(EndOfBand(2), MarkerX(), 0.01f);

    MeetOpponent(bands[2]->maxPower, true);
    game().Step();
    EXPECT_THAT(game().TakeSounds(), IsEmpty());
    MeetOpponent(bands[1]->maxPower, true);
    game().Step();
    EXPECT_THAT(game().TakeSounds(), ElementsAre("Sounds/Effects/PowerUp"));
}

}  // namespace
