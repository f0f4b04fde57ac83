/*
 * Sends chosen shots from the opponent at a low and a high level and follows the ball frame by
 * frame. Each test first starts a match through the simulated player, then uses Shoot to replace
 * the ball in play with one at a known place. What follows is judged by the running game itself:
 * the ring, the flight, the score and the camera.
 */
#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "game/judges/HitJudge.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "game/record/TempDataManager.h"
#include "game/roles/Enemy.h"
#include "game/roles/Player.h"
#include "harness/GameTest.h"
#include "harness/SimulatedPlayer.h"

namespace {

constexpr int kLevels[] = {1, 60};

// The court's measures, the ball's bounce and the game camera, held against the rules of a take.
class CourtTest : public GameTest {
protected:
    void SetUp() override {
        options.set["enableGuide"] = "false";
        options.set["settlePoint"] = "99";
        SimulatedPlayer(Start()).StartMatch();
    }

    static GameManager& match() { return *GameManager::Instance; }
    Vec3 At(const char* name) const { return game().Get(name).position(); }
    Vec3 Between(const char* a, const char* b) const { return (At(a) + At(b)) / 2.0f; }
    bool IsRingRunning() const { return game().IsActive("Player/LineHitJudge"); }

    // A Good stroke of the opponent from the ground, run until the player's ring appears.
    void Shoot(int level, Vec3 from, Vec3 to) {
        // The match's own ball must have brought up its ring before it is replaced, so that the
        // wait for the ring at the end of this method concerns the new ball.
        ASSERT_TRUE(game().StepUntil([] { return !match().resetting && match().ball; }));
        ASSERT_TRUE(game().StepUntil([&] { return IsRingRunning(); }));
        match().HideOperPanel();
        match().ball->node().Destroy();
        // The level is set before the stroke, so that the stroke is played at it.
        RecordUtil::enemyLevel = level;
        match().enemy->node().SetPosition(from - kForward);
        game().StepSeconds(1);
        match().CreateBall(false).node().SetPosition(from + kUp * 0.2f);
        match().enemy->HitBall(to, HitResult::Good, false);
        ASSERT_TRUE(game().StepUntil([&] { return IsRingRunning(); }));
    }

    static bool IsInView(Vec3 point) {
        // The top eighth of the screen counts as covered, so a point there is not in view.
        constexpr float kBelowHud = 0.875f;
        const Vec3 place = Camera::Main()->WorldToViewport(point);
        return place.x > 0 && place.x < 1 && place.y > 0 && place.y < kBelowHud;
    }
};

TEST_F(CourtTest, AnUntakenBallStaysInViewCostsThePointAndThenLeavesTheCourt) {
    // The widest is aimed through the pickup, as far as the baseline.
    const Vec3 corner = At("playerHitRMax"), pickup = At("netItemMin") * Vec3(1, 0, 1);
    // Extends the line from the corner through the pickup until it reaches the baseline's z. With
    // the corner at z 0, the pickup at 4 and the baseline at 8, the factor is 2 and the target
    // lies twice as far along the line.
    const Vec3 wide = corner + (pickup - corner) * ((At("playerServeLMax").z - corner.z) / (pickup.z - corner.z));
    const std::pair<Vec3, Vec3> shots[] = {{At("playerHitLMax"), At("enemyHitRMin")},
                                           {At("enemyServeLMin") - 3.0f * kForward, At("playerServeRMax")},
                                           {corner, wide}};
    for (const int level : kLevels) {
        for (const auto& [from, to] : shots) {
            SCOPED_TRACE(fmt::format("level {}, to {} {}", level, to.x, to.z));
            Shoot(level, from, to);
            const int points = TempDataManager::enemyPoints;
            const Ref<Ball> ball = match().ball;
            // Only the second half of the flight is checked for visibility, up to the moment when
            // the flight is complete.
            ASSERT_TRUE(game().StepUntil([&] { return ball->GetFlyPercent() > 0.5f; }));
            for (; ball->GetFlyPercent() < 1; game().Step()) {
                ASSERT_TRUE(IsInView(ball->node().position()));
                ASSERT_TRUE(IsInView(At("Player")) && IsInView(match().enemy->node().position() + kUp * 1.5f));
            }
            // Sooner than the next serve, which would replace it.
            ASSERT_TRUE(game().StepUntil([&] { return !ball; }, 3));
            // The score was read while the ball was still in flight, so this difference is the one
            // point that the missed ball costs.
            EXPECT_EQ(TempDataManager::enemyPoints, points + 1);
        }
    }
}

TEST_F(CourtTest, AnOrdinaryBallIsAtTheRacketInTheMiddleOfThePerfectBand) {
    constexpr float kRacketReach = 0.6f;
    for (const int level : kLevels) {
        Shoot(level, Between("playerHitLMin", "playerHitLMax"), Between("enemyHitLMin", "enemyHitRMax"));
        std::vector<Vec3> path;
        for (; IsRingRunning(); game().Step()) {
            // The ball is recorded only on frames that the judge calls Perfect. With one sample
            // per frame, the middle entry is the middle of the band in time: index 3 of 7.
            if (match().GetHitJudge()->GetHitResult() == HitResult::Perfect)
                path.push_back(match().ball->node().position());
        }
        ASSERT_FALSE(path.empty());
        const Vec3 ball = path[path.size() / 2];
        // The ball may come to either side, so the nearer of the two racket positions counts.
        const float gap =
            std::min(glm::distance(ball, At("Player/Forehand")), glm::distance(ball, At("Player/Backhand")));
        EXPECT_LT(gap, kRacketReach) << "level " << level;
    }
}

}  // namespace
