// The numbers of a rally: speed, damage, the ring's bands, the opponent's chances, the camera's zoom and the score
// that ends a match.

#include "engine/motion/VirtualCamera.h"
#include "engine/physics/RigidBody.h"
#include "game/camera/CameraManager.h"
#include "game/judges/HitJudge.h"
#include "game/judges/RingBands.h"
#include "game/match/AreaManager.h"
#include "harness/MatchTest.h"

namespace {

using enum HitResult;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class MatchRulesTest : public MatchTest {
protected:
    // The options must be in place before StartRally(), and the expected numbers below are worked
    // out from them.
    MatchRulesTest() {
        options.set.insert({{"maxSpdUpRatio", "3"},
                            {"ballNormalSpdUp_a", "0.02"},
                            {"ballPerfectSpdUp_a", "0.05"},
                            {"criAddRatio", "1.5"},
                            {"perfectTakeSlowTime", "false"}});
    }

    static void Strike(HitResult grade, int times = 1) {
        for (int i = 0; i < times; ++i) ball().OnBeHit(true, grade, 1, kForward);
    }
    // The opponent's shot, seen only by the ball and the judge.
    static void Incoming(HitResult grade, float flightTime) {
        match().HideOperPanel();
        ball().OnBeHit(false, grade, flightTime, kForward);
        match().OnEnemyHitBall(player().node().position(), grade);
        Hold(kUp);
    }
    static void Hold(Vec3 fromPlayer) {
        // The physics leaves a kinematic body alone, so the ball stays where it is put while
        // frames go by.
        ball().rb->SetKinematic(true);
        ball().node().SetPosition(player().node().position() + fromPlayer);
    }
    static HitResult Grade() { return match().GetHitJudge()->GetHitResult(); }
};

// An edge belongs to neither of its neighbours: widths of exactly 2, 1.5, 1 and 0.25 are a Miss,
// while 1.2, between 1.5 and 1, is Perfect.
TEST(RingBands, GradeStrictlyBetweenTheirEdges) {
    const RingBands bands{2, 1.5f, 1, 0.25f};
    const std::pair<float, HitResult> cases[] = {{2.01f, EarlyMiss}, {2, Miss},       {1.99f, Good},
                                                 {1.5f, Miss},       {1.2f, Perfect}, {1, Miss},
                                                 {0.5f, Good},       {0.25f, Miss},   {0, Miss}};
    for (const auto& [width, grade] : cases) EXPECT_EQ(bands.Grade(width), grade) << width;
}

TEST_F(MatchRulesTest, SpeedGrowsWithTheRallyAndTheStreakUpToItsCap) {
    StartRally();
    EditEnemyRows([](EnemyPropertyTemplate& row) { row.criBallSpd = 1.2f, row.normalBallSpd = 2; });
    // All ten strokes speed up the Good shot, 2 + 10 * 0.02 = 2.2, but only the three Perfects in
    // a row speed up the Perfect one, 1.2 + 3 * 0.05 = 1.35.
    Strike(Good, 7);
    Strike(Perfect, 3);
    EXPECT_FLOAT_EQ(ball().GetSpdUpRatio(Perfect), 1.35f);
    EXPECT_FLOAT_EQ(ball().GetSpdUpRatio(Good), 2.2f);
    // Good ends the streak, so the Perfect ratio is back at 1.2. The Good ratio would reach 2 + 60
    // * 0.02 = 3.2 and is held at 3.
    Strike(Good, 50);
    EXPECT_FLOAT_EQ(ball().GetSpdUpRatio(Perfect), 1.2f);
    EXPECT_FLOAT_EQ(ball().GetSpdUpRatio(Good), 3);
}

TEST_F(MatchRulesTest, TheStreakMultipliesDamageAndEasesTheSlowDown) {
    StartRally();
    // Damage is multiplied by the skill's ratio and by 1.5 times the streak, or by 1 without a
    // streak: 10 * 2 * 16.5 = 330. Halves go to the even number, so 7.5 gives 8 and 4.5 gives 4.
    // The time scale grows by 0.02 for each Perfect after the first, up to 1: eleven give 0.1 + 10
    // * 0.02 = 0.3.
    const struct {
        int damage, streak;
        float skillRatio;
        int realDamage;
        float timeScale;
    } cases[] = {{7, 0, 1, 7, 0.1f},   {5, 1, 1, 8, 0.1f},     {3, 1, 1, 4, 0.1f},
                 {7, 2, 1, 21, 0.12f}, {10, 11, 2, 330, 0.3f}, {1, 60, 1, 90, 1}};
    for (const auto& each : cases) {
        ball().damage = each.damage;
        ball().skillDamgeRatio = each.skillRatio;
        ball().SetPerfectHitTimes(each.streak);
        EXPECT_EQ(ball().GetRealDamage(), each.realDamage);
        EXPECT_FLOAT_EQ(ball().GetPerfectTimeScale(), each.timeScale);
    }

    // The Good stroke first clears the streak of 60 that the last case left.
    Strike(Good);
    Strike(Perfect);
    EXPECT_FALSE(match().powerPanel);
    Strike(Perfect, 9);
    EXPECT_EQ(game().TextOf("PowerPanel/number"), "x15.00");
    Strike(Good);
    EXPECT_FALSE(match().powerPanel);
}

TEST_F(MatchRulesTest, TheRingMeetsTheOuterBandAsTheBallLandsAndAPerfectShotNarrowsTheWindow) {
    options.fps = 200;
    StartRally();
    EditEnemyRows([](EnemyPropertyTemplate& row) {
        std::tie(row.area_goodA, row.area_perfect, row.area_goodB, row.area_bad) = std::tuple(2, 1.6f, 0.8f, 0.2f);
        row.criBallSpd = 1.95f;
    });
    // From 8 to 2 in 1.5 s is 4 a second. The last moment is that of the point.
    const auto momentsOfChange = [&](HitResult incoming) {
        Incoming(incoming, 1.5f);
        std::vector<float> moments;
        const double start = Time::now();
        for (HitResult grade : {Good, Perfect, Good, Miss}) {
            game().StepUntil([&] { return Grade() == grade; });
            moments.push_back(static_cast<float>(Time::now() - start));
        }
        game().StepUntil([points = Points()] { return Points() > points; });
        moments.push_back(static_cast<float>(Time::now() - start));
        return moments;
    };
    // The ring reaches 2 at 1.5 s and goes on at 4 a second: it is at 1.6 after 1.6 s, at 0.8
    // after 1.8 s, at 0.2 after 1.95 s and at zero after 2 s.
    EXPECT_THAT(momentsOfChange(Good), Pointwise(FloatNear(0.011f), {1.5f, 1.6f, 1.8f, 1.95f, 2.0f}));
    // One Perfect makes the speed ratio 1.95 + 0.05 = 2, and the first three edges are halved to
    // 1, 0.8 and 0.4, which the ring meets at 1.75, 1.8 and 1.9 s. The last edge stays at 0.2.
    EXPECT_THAT(momentsOfChange(Perfect), Pointwise(FloatNear(0.011f), {1.75f, 1.8f, 1.9f, 1.95f, 2.0f}));
}

TEST_F(MatchRulesTest, TheRangeJudgeGradesByTheBallsDepth) {
    options.set["judgeType"] = "1";
    StartRally();
    Incoming(Good, 1);
    // The scale of GoodA is the band's reach to either side of the player. Negative depths are
    // those of a ball still on its way.
    const float good = game().Get("RangeHitJudge/GoodA").localScale().x;
    const std::pair<float, HitResult> cases[] = {
        {-good - 0.1f, EarlyMiss}, {-good + 0.1f, Good}, {0, Perfect}, {good - 0.1f, Good}, {good + 0.1f, Miss}};
    for (const auto& [past, grade] : cases) {
        Hold({3, 1, past});
        EXPECT_EQ(Grade(), grade) << past;
    }
    EXPECT_FALSE(game().IsActive("Player/LineHitJudge"));
}

TEST_F(MatchRulesTest, TheOpponentTiresOverARallyOfGoodBalls) {
    StartRally();
    std::vector<float> chances;
    for (int take = 0; take < 12; ++take) {
        // Set again on each pass, because SetEnemyGrade() below makes the take certain.
        GameSetting::Instance().enemyFirstTakeGoodProb = 95;
        EditEnemyRows([](EnemyPropertyTemplate& row) { row.miss = 30; });
        chances.push_back(enemy().NextTakeChance(Good));
        // A take that is sure to succeed, of a grade that leaves that chance alone.
        SetEnemyGrade(Good);
        Strike(Perfect);
        enemy().Hit();
    }
    // Each take costs 2.5, so the eleventh stands at 95 - 10 * 2.5 = 70. That is also the floor,
    // 100 less the miss of 30, and the twelfth stays there.
    EXPECT_THAT(chances, ElementsAre(95, 92.5, 90, 87.5, 85, 82.5, 80, 77.5, 75, 72.5, 70, 70));
}

TEST_F(MatchRulesTest, PerfectBallsInARowWearDownOnlyTheLowerLevels) {
    StartRally();
    const auto setChances = [] {
        GameSetting::Instance().enemyTakePerfectReduceRatio = 0.95f;
        EditEnemyRows([](EnemyPropertyTemplate& row) { row.miss = 20; });
    };
    setChances();
    std::vector chances{enemy().NextTakeChance(Perfect)};
    SetEnemyGrade(Good);
    Strike(Perfect);
    enemy().Hit();
    setChances();
    for (int level : {1, 1, 20, 35, 36}) {
        enemy().SetLevel(level);
        chances.push_back(enemy().NextTakeChance(Perfect));
    }
    // A miss of 20 leaves 80, and 0.95 of that is 76. After the opponent's take the count starts
    // over at 80, and then each call lowers the next answer, to 76, 72.2 and 68.59, though no ball
    // is struck in between. Level 36 gets the full 80 again.
    EXPECT_THAT(chances, Pointwise(FloatNear(0.01f), {76.0f, 80.0f, 76.0f, 72.2f, 68.59f, 80.0f}));
}

TEST_F(MatchRulesTest, TheOpponentCastsTheMoreOftenTheMoreItIsHurt) {
    StartRally();
    enemy().SetMaxHp(500);
    for (const auto& [hp, percent] : {std::pair{401, 5}, {400, 25}, {250, 35}, {200, 40}, {125, 50}, {50, 90}}) {
        enemy().SetHp(hp);
        int casts = 0;
        // The total fits a draw with 101 outcomes: a percent of 25 means 25 in 101, which is 2500
        // of 10100.
        for (int i = 0; i < 10100; ++i) casts += enemy().ShouldCastSkill();
        EXPECT_NEAR(casts, percent * 100, 200) << hp;
    }
}

TEST_F(MatchRulesTest, BothSidesAtTheSettlePointAtOnceIsAWin) {
    ForSeeds(2, [&](int number) {
        StartRally();
        const int settle = GameSetting::Instance().settlePoint;
        TempDataManager::playerPoints = TempDataManager::enemyPoints = settle - 1;
        // Two points within one pause between points, in either order.
        for (const bool toPlayer : {number == 1, number != 1}) toPlayer ? match().WinPoint() : match().LosePoint();
        EXPECT_EQ(human().FinishMatch(), Outcome::Won);
        EXPECT_EQ(std::pair(TempDataManager::playerPoints, TempDataManager::enemyPoints), std::pair(settle, settle));
    });
}

TEST_F(MatchRulesTest, CourtPointsKeepApartAndTheirDrawsEnd) {
    StartRally();
    AreaManager& areas = *AreaManager::Instance;
    Vec3 last = areas.GetRandomServePos(true, PosSide::Left);
    for (int i = 0; i < 200; ++i) {
        const Vec3 point = areas.GetRandomHitPos(true, PosSide::Right);
        // exchange() hands over the previous point while it stores the new one, so each point is
        // measured against the one drawn just before it.
        EXPECT_GT(glm::distance(point, std::exchange(last, point)), areas.rejectPosRange);
        EXPECT_LE((point.x - areas.playerHitRMin->position().x) * (point.x - areas.playerHitRMax->position().x), 0);
        EXPECT_LT(point.z, 0);
    }
    // No point on the court is this far from the last one, so the draw has to give up the distance
    // to return at all.
    areas.rejectPosRange = 1000;
    EXPECT_GT(areas.GetRandomHitPos(false, PosSide::Random).z, 0);
    enemy().clothMaterials.resize(1);
    enemy().ChooseRandomSkinColor();
}

TEST_F(MatchRulesTest, TheCameraNarrowsAsTheBallNearsAndTurnsOnlySoFar) {
    StartRally();
    CameraManager& rig = *CameraManager::Instance;
    const VirtualCamera& camera = *VirtualCamera::Live();
    rig.maxPlayerBallDis = 10;
    rig.dollyFOVRange = 20;
    const auto viewWithBallAt = [&](float distance) {
        Hold({0, 3, -distance});
        game().Step(3);
        return camera.fieldOfView();
    };
    // From 10 on the view is at its widest. Nearer, it narrows by the missing share of the range:
    // at 2.5 that is 20 * (1 - 2.5 / 10) = 15.
    const float widest = viewWithBallAt(12);
    EXPECT_FLOAT_EQ(viewWithBallAt(10), widest);
    EXPECT_NEAR(viewWithBallAt(2.5f), widest - 15, 0.01f);

    // Looking straight at the opponent is a yaw of -180 plus the angle. The 35 is held at 20,
    // which gives -160; the -5 is within the limit and gives -185.
    for (const auto& [angle, yaw] : {std::pair{35.0f, -160.0f}, {-5, -185}}) {
        enemy().node().SetPosition(player().node().position() - AroundAxis(angle, kUp) * kForward * 12.0f);
        game().Step(2);
        EXPECT_LT(glm::distance(Normalized(camera.node().forward() * Vec3(1, 0, 1)), AroundAxis(yaw, kUp) * kForward),
                  1e-3f);
    }
    rig.ChangeMode(CameraMode::Result);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), widest);
}

}  // namespace
