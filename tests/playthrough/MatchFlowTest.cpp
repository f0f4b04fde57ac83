// From the home screen through a match and back, under each of the two judges.

#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "harness/MatchTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

// Runs each test once per judge. The constructor puts the judge into the options before a test
// body starts the game, so tests may add their own options but must do so before StartRally or
// StartAtHome.
class MatchFlowTest : public MatchTest, public testing::WithParamInterface<OperPanelType> {
protected:
    // The setting is kept as text, so the enumerator is written as its number.
    MatchFlowTest() { options.set["judgeType"] = std::to_string(static_cast<int>(GetParam())); }

    // Takes the opponent's head off, so that a defeat is final and a win brings no popup.
    static void WithoutANewHead() { TempDataManager::enemyUseHeadSkinId.clear(); }
    // The count is a running total over the recorded calls, so a test compares totals rather than
    // what the last match added.
    std::size_t Interstitials() const { return game().host().CallsOf("ShowInterstitialAdForTag").size(); }
};

// The names go by position, so they must stay in the order of the values. A third judge would also
// be named RangeJudge, and googletest refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(, MatchFlowTest, testing::Values(OperPanelType::LineJudge, OperPanelType::RangeJudge),
                         [](const auto& info) { return info.index == 0 ? "LineJudge" : "RangeJudge"; });

// After five strokes the opponent is made to miss, so the points go to the player and the third
// one decides the match. The loop watches the first two, and FinishMatch plays the last.
TEST_P(MatchFlowTest, AWinByPointsPaysForAnUpgrade) {
    options.set["atkLevelUpCost_b"] = "5";
    StartRally();
    EXPECT_THAT(TakeReports(), Contains("levelstart enemyLevel=1 mode=Normal hpLevel=1 goodHitLevel=1 criHitLevel=1"));
    const std::string head = TempDataManager::enemyUseHeadSkinId;
    PlayStrokes(5);
    SetEnemyGrade(HitResult::Miss);

    // The serve changes sides three seconds after each point, whoever won it.
    for (const bool playerServes : {false, true}) {
        // The resetting flag goes up with the point and down with the next serve, so the time
        // between the two is the pause being measured.
        PlayUntil([] { return match().resetting; });
        const double scored = Time::now();
        EXPECT_FALSE(game().IsActive("GamePanel/suspend"));
        PlayUntil([] { return !match().resetting; });
        EXPECT_NEAR(Time::now() - scored, 3, 0.05);
        EXPECT_EQ(ball().node().position().z > 0, playerServes);
    }
    EXPECT_EQ(human().FinishMatch(), Outcome::Won);
    EXPECT_EQ(TempDataManager::playerPoints, 3);
    // Nothing else may be reported between the level start and here, and the victory comes first.
    // Both lines already carry level 2, so the level has gone up from 1 before they are sent.
    EXPECT_THAT(
        TakeReports(),
        ElementsAre(MatchesRegex("victory enemyLevel=2 playTime=[12][0-9] hpLevel=1 goodHitLevel=1 criHitLevel=1"),
                    MatchesRegex("fb_mobile_level_achieved enemyLevel=2 .* totalNumberOfGame=1 isWin=true")));

    human().GoHome();
    EXPECT_THAT(TakeReports(), Contains("background02 enemyLevel=1"));
    EXPECT_THAT(RecordUtil::unlockedHeadSkinIds, Contains(head));
    EXPECT_EQ(Stored("continuesMatchWinTimes"), 1);
    // Read before the tap, so that the drop of 5 is the price set at the top of the test and does
    // not depend on how much the win paid.
    const int earned = Stored("strength");
    game().Tap("HomePanel/Atk");
    EXPECT_EQ(Stored("goodHitLevel"), 2);
    EXPECT_EQ(Stored("strength"), earned - 5);
}

// The rows are three missed balls, the player's death and the opponent's death. ForSeeds counts
// from 1, hence the index of number - 1.
TEST_P(MatchFlowTest, EachOtherEndingIsDecidedOnceAndTheNextMatchIsPlayable) {
    const struct {
        Aim aim;
        int playerHp, enemyHp, pointsLost;
        Outcome outcome;
    } endings[] = {{Aim::Never, kEndlessHp, kEndlessHp, 3, Outcome::Lost},
                   {Aim::Good, 1, kEndlessHp, 0, Outcome::Lost},
                   {Aim::Perfect, kEndlessHp, 1, 0, Outcome::Won}};
    options.store["enemyLevel"] = 5;
    options.store["continuesMatchWinTimes"] = 1;

    ForSeeds(std::size(endings), [&](int number) {
        const auto& ending = endings[number - 1];
        const bool wins = ending.outcome == Outcome::Won;
        StartRally().AimAt(ending.aim);
        // This has to follow the start of the match, as the head belongs to the opponent now on
        // the court.
        WithoutANewHead();
        player().SetHp(ending.playerHp);
        enemy().SetHp(ending.enemyHp);
        EXPECT_EQ(human().FinishMatch(), ending.outcome);
        EXPECT_EQ(TempDataManager::enemyPoints, ending.pointsLost);
        // The match is already decided, so both calls must change nothing. Starting from level 5
        // and one win in a row, a win leaves 6 and 2, a defeat 3 and 0, and either way one game is
        // counted.
        match().GameWin();
        match().GameLose();
        EXPECT_EQ(Stored("NumberOfGames"), 1);
        EXPECT_EQ(Stored("enemyLevel"), wins ? 6 : 3);
        EXPECT_EQ(Stored("continuesMatchWinTimes"), wins ? 2 : 0);

        human().GoHome();
        // The row may have left the aim at Never or Good, which would cost points or health in the
        // next match. No points after three strokes shows that the score, 3 lost in the first row,
        // was cleared.
        human().AimAt(Aim::Perfect);
        human().StartMatch();
        PlayStrokes(3);
        EXPECT_EQ(Points(), 0);
    });
}

TEST_P(MatchFlowTest, EveryEndingTakesTheHudAndTheBallOffTheCourt) {
    // A death hides the HUD, and its ball flies on with the body.
    const struct {
        Aim aim;
        HitResult enemyGrade;
        int playerHp, enemyHp;
        Outcome outcome;
    } endings[] = {{Aim::Never, HitResult::Good, kEndlessHp, kEndlessHp, Outcome::Lost},
                   {Aim::Perfect, HitResult::Miss, kEndlessHp, kEndlessHp, Outcome::Won},
                   {Aim::Good, HitResult::Good, 1, kEndlessHp, Outcome::Lost},
                   {Aim::Perfect, HitResult::Good, kEndlessHp, 1, Outcome::Won}};

    // Two rows end by points and two by a death. Both the match's own references and the scene are
    // searched, since a cleared reference alone would not prove that the object is gone.
    ForSeeds(std::size(endings), [&](int number) {
        const auto& ending = endings[number - 1];
        StartRally().AimAt(ending.aim);
        WithoutANewHead();
        SetEnemyGrade(ending.enemyGrade);
        player().SetHp(ending.playerHp);
        enemy().SetHp(ending.enemyHp);
        ASSERT_EQ(human().FinishMatch(), ending.outcome);
        game().StepSeconds(3);
        EXPECT_FALSE(match().gamePanel);
        EXPECT_THAT(Panels("GamePanel"), testing::IsEmpty());
        EXPECT_FALSE(match().ball);
        EXPECT_TRUE(Scene::Get().FindAll<Ball>().empty());
    });
}

// The opponent keeps its head here, so the defeat brings an offer instead of being final. The
// streak starts at 2 and must end at 3, which shows that a revived match does not lose it.
TEST_P(MatchFlowTest, AReviveOpensALostMatchAgainAgainstTheSameOpponent) {
    options.store["continuesMatchWinTimes"] = 2;
    ForSeeds(2, [&](int number) {
        const bool byDeath = number == 1;
        StartRally().AimAt(byDeath ? Aim::Good : Aim::Never);
        // Done in the round lost by points as well, so that the full health expected after the
        // revive has really been restored and was not simply never lost.
        player().SetHp(1);
        ASSERT_EQ(human().FinishMatch(), Outcome::ReviveOffered);
        EXPECT_THAT(TakeReports(), Contains(StartsWith("fail enemyLevel=1 playTime=")));
        const int enemyHp = enemy().Hp();
        game().StepSeconds(1);
        game().Tap("RebornPanel/btn_Ads");
        ASSERT_TRUE(game().StepUntil([] { return match().operPanel->active(); }));

        EXPECT_EQ(Points(), 0);
        EXPECT_EQ(player().Hp(), player().MaxHp());
        // Only the player is healed. The opponent goes on with the health it had at the defeat.
        EXPECT_EQ(enemy().Hp(), enemyHp);
        EXPECT_TRUE(game().IsActive("GamePanel/suspend"));
        EXPECT_TRUE(game().IsActive("Player/TennisRacket/#0/origin") ||
                    game().IsActive("Player/TennisRacket/#1/origin"));
        human().AimAt(Aim::Perfect);
        SetEnemyGrade(HitResult::Miss);
        game().StepSeconds(1);
        EXPECT_EQ(human().FinishMatch(), Outcome::Won);
        EXPECT_EQ(Stored("continuesMatchWinTimes"), 3);
    });
}

TEST_P(MatchFlowTest, APauseHoldsTheRallyUntilTheCountDownEnds) {
    StartRally();
    PlayStrokes(2);
    PlayFor(0.5);
    Pause();
    const Vec3 held = ball().node().position();
    game().StepSeconds(5);
    game().Tap("PausePanel/Continue");
    game().StepSeconds(1);
    // One second after Continue the ball must still be where the pause caught it, because the
    // count-down is running.
    EXPECT_EQ(ball().node().position(), held);
    PlayStrokes(3);
    // Two strokes before the pause and three after it make five. The sides take turns, so three of
    // them are the player's, and none was lost or taken twice.
    EXPECT_EQ(TempDataManager::playerPerfectTimes, 3);
}

TEST_P(MatchFlowTest, LeavingInAHitStopDropsTheStrokeAndRestoresTheFigure) {
    StartRally().AimAt(Aim::Good);
    // A long stop leaves room for the three frames stepped below and for leaving while it still
    // lasts.
    player().normalHitLagTime = 0.5f;
    const Ref<Animator> body = player().node().GetBelow<Animator>();
    PlayUntil([] { return player().Hp() < kEndlessHp; });
    game().Step(3);
    // A speed of 0 proves that the hit stop is on. Without this the checks after leaving could
    // pass with nothing to restore.
    ASSERT_EQ(body->speed(), 0);
    LeaveThroughThePause();

    // The stroke that was held in the stop is not added to the count.
    EXPECT_EQ(Strokes(), 2);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(body->speed(), 1);
    EXPECT_EQ(body->state(), "Idle");
    EXPECT_EQ(player().node().localScale(), kOne);
    EXPECT_EQ(player().node().position().x, 0);
    EXPECT_EQ(body->node().FindChild("body")->Get<MeshRenderer>()->material().GetColor("_Color"), kWhite);
    // A match that was left does not count as finished, and so brings no interstitial nearer.
    EXPECT_EQ(TempDataManager::finishGameTimes, 0);
}

// The first match shows none and the second shows one. The third follows too soon, and the fourth
// has the clock moved on by 45 seconds, so the totals run 0, 1, 1, 2.
TEST_P(MatchFlowTest, InterstitialsBeginAfterTheSecondMatchAndKeepTheirDistance) {
    StartAtHome();
    std::vector<std::size_t> shown;
    for (const double secondsAway : {0, 0, 0, 45}) {
        human().StartMatch();
        // Needed after every start, or GameLose would lead to a revive offer instead of a final
        // defeat.
        WithoutANewHead();
        game().MoveClock(secondsAway);
        match().GameLose();
        human().GoHome();
        shown.push_back(Interstitials());
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 1, 2));
    EXPECT_TRUE(game().IsActive("NoInterADTipPanel"));
}

TEST_P(MatchFlowTest, AWonHeadDelaysTheInterstitialAndANewMatchDropsBoth) {
    ForSeeds(2, [&](int number) {
        const bool hurries = number == 2;
        StartRally();
        // Makes this win the second finished match, the first after which an interstitial is due.
        TempDataManager::finishGameTimes = 1;
        match().GameWin();
        game().StepSeconds(5);
        game().Tap("WinPanel/Return");
        ASSERT_TRUE(game().StepUntil([&] { return game().IsActive("HeadSkinRewardPanel"); }));
        // The interstitial waits for the popup: none after 2.5 seconds, one by 3.5. Starting a
        // match in between must cancel it, along with the mark for the new head.
        game().StepSeconds(2.5);
        EXPECT_EQ(Interstitials(), 0u);

        if (hurries) game().Tap("HomePanel/StartBtn");
        game().StepSeconds(1);
        EXPECT_EQ(Interstitials(), hurries ? 0u : 1u);
        EXPECT_EQ(game().IsActive("HomePanel/skin_new"), !hurries);
    });
}

TEST_P(MatchFlowTest, NoFileIsReadFromTheFirstServeToTheDecision) {
    options.set["enemyForcePlayerSkill"] = "true";
    options.set["forcePerfectItemShowProb_b"] = "100";
    options.set["perfectTakeSlowTime"] = "true";
    const char* const rackets[] = {"1002", "1004", "1005", "1006", "1008", "1011"};

    ForSeeds(std::size(rackets), [&](int number) {
        options.store["curRacketSkinId"] = rackets[number - 1];
        StartRally().usesSkills = true;
        // Pictures are made ready when they are first drawn.
        const auto draw = [] { Frame::Gather(Camera::Main().Get()); };
        draw();
        // Counted after a first draw, so that only files read during play make a difference.
        const int filesRead = Resources::filesRead();
        // Drawing now and then during play brings in pictures that first appear in the middle of a
        // match, whose files would otherwise go unnoticed.
        human().eachFrame = [&] {
            if (Time::frame() % 20 == 0) draw();
        };
        PlayStrokes(25);
        // The button is hidden after a point until the next serve, so the pause is left out if the
        // strokes end there.
        if (game().IsActive("GamePanel/suspend")) {
            Pause();
            game().Tap("PausePanel/Continue");
        }
        SetEnemyGrade(HitResult::Miss);
        // Stops at two points, one short of a win, so that the match is still open and can be
        // decided by a death.
        PlayUntil([] { return TempDataManager::playerPoints == 2; });
        SetEnemyGrade(HitResult::Good);
        enemy().SetHp(1);
        PlayUntil([] { return enemy().isDead; });
        // Keeps counting until time runs at its normal speed again after the death.
        PlayUntil([] { return Time::scale() == 1; });
        EXPECT_EQ(Resources::filesRead(), filesRead);
    });
}

}  // namespace
