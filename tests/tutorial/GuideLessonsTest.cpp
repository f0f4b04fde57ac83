/*
 * Plays the tutorial's lessons with a simulated learner and checks what each one counts, says and
 * costs. A test begins with StartLearning, moves to a lesson with PlayTo, which takes the trigger
 * of a script row, and then sets the learner's aim or steps the game by hand. Results are read
 * from the guide status, the points, the hit points and the panels on screen.
 */
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/Tables.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "game/record/TempDataManager.h"
#include "game/roles/Enemy.h"
#include "game/roles/Player.h"
#include "tutorial/GuideRobot.h"
#include "tutorial/TutorialTest.h"

namespace {

class GuideLessonsTest : public TutorialTest {
protected:
    static GameManager& match() { return *GameManager::Instance; }

    // Plays on until the coach makes a new remark, and expects the string with that key.
    void ExpectRemark(const std::string& key) {
        // The old remark has to go first, or it would satisfy the second wait at once. A failed
        // assertion here ends this helper but not the test that called it.
        ASSERT_TRUE(learner().PlayUntil([] { return Panels("GuideTalkPanel").empty(); }));
        ASSERT_TRUE(learner().PlayUntil([] { return !Panels("GuideTalkPanel").empty(); }));
        ExpectLatestRemark(key);
    }
    // Takes the last panel in the list as the newest. Its line is typed out bit by bit, so it gets
    // 0.7 seconds to become whole.
    void ExpectLatestRemark(const std::string& key) {
        const Ref<Text> line = Panels("GuideTalkPanel").back()->FindBelow("Text")->Get<Text>();
        EXPECT_TRUE(game().StepUntil([&] { return line->text() == StringTemplate::Dic().at(key).text; }, 0.7)) << key;
    }
    // Exactly one of the two counters may show at a time. The prefix tells the count of the
    // perfect lesson from that of the normal one.
    std::string Counter() {
        const bool isPerfect = game().IsActive("perfectText");
        EXPECT_NE(isPerfect, game().IsActive("normalText"));
        return isPerfect ? "perfect " + game().TextOf("perfectText") : game().TextOf("normalText");
    }
};

TEST_F(GuideLessonsTest, TakesAreCountedWhateverTheirGradeAndFailuresAreServedAgain) {
    StartLearning();
    ASSERT_TRUE(PlayTo("waitGoodDone"));
    for (const char* mark : {"Course01", "Course02", "Course03"}) EXPECT_TRUE(game().IsActive(mark)) << mark;
    EXPECT_FALSE(game().IsActive("TopPanel"));

    // The count runs down from 3, and a hit takes one off even when it is perfect and earns
    // another remark. A ball let through or missed leaves it alone, which gives (3/3), (2/3),
    // (2/3), (1/3). The last good hit ends the lesson, so the counter already shows the perfect
    // one at (3/3).
    const struct {
        Aim aim;
        const char *remark, *counter;
    } balls[] = {{Aim::Never, "@1084", "(3/3)"},
                 {Aim::Good, "@1082", "(2/3)"},
                 {Aim::Miss, "@1084", "(2/3)"},
                 {Aim::Perfect, "@1083", "(1/3)"},
                 {Aim::Good, "@1082", "perfect (3/3)"}};
    for (const auto& ball : balls) {
        learner().AimAt(ball.aim);
        ExpectRemark(ball.remark);
        EXPECT_EQ(Counter(), ball.counter);
    }
    EXPECT_EQ(RecordUtil::guideStatus, GuideStatus::CriHit);
    EXPECT_TRUE(game().Find("Celebrate"));

    ASSERT_TRUE(PlayTo("waitPerfectDone"));
    // The game is stepped without the learner, so that the test itself can tap in the first frame
    // that shows the panel. In this lesson the ball is already rated Perfect by then, and the tap
    // takes one off the count.
    ASSERT_TRUE(game().StepUntil([&] { return game().IsActive("OperPanel"); }));
    EXPECT_EQ(match().ball->GetHitResult(), HitResult::Perfect);
    game().Tap("OperPanel");
    ASSERT_TRUE(learner().PlayUntil([&] { return Counter() == "perfect (2/3)"; }, 2)) << "an early tap costs nothing";

    ASSERT_TRUE(PlayTo("talk"));
    EXPECT_EQ(RecordUtil::guideStatus, GuideStatus::HitGuideEnd);
    EXPECT_FALSE(game().IsActive("GuidePanel"));
    EXPECT_EQ(match().player->Hp(), match().player->MaxHp());
}

TEST_F(GuideLessonsTest, InTheFirstLessonsNobodyDashesOrIsPushedBack) {
    StartLearning();
    ASSERT_TRUE(PlayTo("waitGoodDone"));
    const Vec3 player = match().player->node().position(), enemy = match().enemy->node().position();
    float farthest = 0;
    // This replaces the hook that StartLearning set, so it has to tap through the talk itself, or
    // the script would wait at the first spoken line.
    learner().eachFrame = [&] {
        TapThroughTalk();
        farthest = std::max({farthest, glm::distance(match().player->node().position(), player),
                             glm::distance(match().enemy->node().position(), enemy)});
    };
    ASSERT_TRUE(learner().PlayUntil([] { return RecordUtil::guideStatus == GuideStatus::HitGuideEnd; }, 400));
    EXPECT_LT(farthest, 0.01f);
}

TEST_F(GuideLessonsTest, AnEarlyTapBringsItsHint) {
    StartLearning();
    ASSERT_TRUE(PlayTo("waitGoodDone"));
    ASSERT_TRUE(game().StepUntil([&] { return game().IsActive("OperPanel"); }));
    EXPECT_EQ(game().Tap("OperPanel"), "OperPanel");
    // ExpectRemark would first wait for the hint to go away, so the newest panel is read directly.
    ExpectLatestRemark("@1085");
}

TEST_F(GuideLessonsTest, EachRallyGivesOnePointAndOnlyTheSecondCostsHitPoints) {
    StartLearning().AimAt(Aim::Good);
    ASSERT_TRUE(PlayTo("waitMiss"));
    EXPECT_FALSE(game().IsActive("GamePanel/PlayerHpNode"));
    // Passing through this row matters: without it the next PlayTo("waitMiss") would be met at
    // once by the row that is still current.
    ASSERT_TRUE(PlayTo("showHpIn"));
    EXPECT_EQ(std::pair(TempDataManager::playerPoints, TempDataManager::enemyPoints), std::pair(1, 0));
    EXPECT_EQ(match().player->Hp(), match().player->MaxHp());

    ASSERT_TRUE(PlayTo("waitMiss"));
    EXPECT_TRUE(game().IsActive("GamePanel/PlayerHpNode"));
    // Starting from 2 puts the next hit right at the edge of a knockout.
    match().player->SetHp(2);
    ASSERT_TRUE(learner().PlayUntil([] { return match().player->Hp() < 2; }));
    EXPECT_EQ(match().player->Hp(), 1) << "nobody is knocked out in this lesson";
    // A learner who never hits gives the second rally to the enemy, which makes it 1 to 1.
    learner().AimAt(Aim::Never);
    ASSERT_TRUE(PlayTo("waitPlayerDead"));
    EXPECT_EQ(std::pair(TempDataManager::playerPoints, TempDataManager::enemyPoints), std::pair(1, 1));
}

TEST_F(GuideLessonsTest, TheSkillLessonOffersNoWayOutButTheKnockout) {
    StartLearning();
    ASSERT_TRUE(PlayTo("waitPlayerDead"));
    bool buttonShown = false;
    // Looks in each frame, since a check at the end would miss a button that showed for a moment.
    // The hook needs no tapping, as PlayTo stops at the first talk row.
    learner().eachFrame = [&] {
        buttonShown |= game().IsActive("GamePanel/suspend") || game().IsActive("GamePanel/SkillBtn");
    };
    ASSERT_TRUE(PlayTo("talk"));
    EXPECT_FALSE(buttonShown);
    EXPECT_EQ(match().player->Hp(), 0);
    EXPECT_EQ(Panels("GuideTalkPanel").back()->Get<Image>()->opacity(), 0.5f);
}

TEST_F(GuideLessonsTest, ARobotServesPerfectBallsInHalfTheTime) {
    StartLearning();
    ASSERT_TRUE(PlayTo("startHitGuide"));
    game().StepSeconds(1);
    GuideRobot& robot = Scene::Get().Create("Robot").Add<GuideRobot>();
    robot.upForce = 12;
    robot.SetAtk(7);
    robot.SetCri(11);
    match().guideRobot = robot;

    const Vec3 target{1, 0, 5};
    // A ball of the perfect lesson flies for 0.6 seconds instead of 1.2 and carries the cri value,
    // 11, instead of the atk value, 7.
    for (const auto& [lesson, seconds, damage] :
         {std::tuple{GuideStatus::NormalHit, 1.2f, 7}, {GuideStatus::CriHit, 0.6f, 11}}) {
        RecordUtil::guideStatus = lesson;
        Ball& ball = match().CreateBall(false);
        ball.rb->SetKinematic(true);
        // ServeBall is not handed the ball, so the checks below also show that it serves the one
        // just created.
        robot.ServeBall(target);
        EXPECT_FLOAT_EQ(ball.GetTotalFlyTime(), seconds);
        EXPECT_EQ(ball.damage, damage);
        EXPECT_TRUE(game().IsActive("LineHitJudge"));
        ASSERT_TRUE(game().StepUntil([&] { return ball.GetFlyPercent() >= 1; }));
        EXPECT_LT(GroundDistance(ball.node().position(), target), 0.6f);
    }
}

}  // namespace
