/*
 * Compares the figure's animations with the hit positions placed on its body. The first test
 * samples each swing directly at its first frame, while the second watches a live rally and notes
 * which pose each side makes ready.
 */
#include <set>
#include <tuple>

#include "engine/motion/Animator.h"
#include "engine/scene/Template.h"
#include "harness/MatchTest.h"

using testing::ElementsAre;

namespace {

using FigureTest = MatchTest;

TEST_F(FigureTest, EverySwingBeginsWithTheRacketAtTheBall) {
    constexpr Vec3 kRacketCentre(0, 0.55f, 0);
    constexpr float kRacketRadius = 0.2f;
    StartEmpty();
    for (Node* body : Instantiate("Entities/Prefabs/Figure").FindChild("Models")->children()) {
        Animator& animator = *body->Get<Animator>();
        for (const Node* ball : body->FindChild("HitPosition")->children()) {
            SCOPED_TRACE(body->name() + " " + ball->name());
            // The names of the hit positions double as animator states: each needs a swing of that
            // name and a state with "_in" added.
            EXPECT_TRUE(animator.HasState(ball->name() + "_in"));
            animator.Sample(ball->name(), 0);
            // The centre is given in the racket's own space, and the clip must be sampled first
            // because it moves the racket.
            const Vec3 racket = body->FindBelow("TennisRacket")->ToWorld(kRacketCentre);
            EXPECT_LT(glm::distance(racket, ball->position()), kRacketRadius);
        }
    }
}

TEST_F(FigureTest, EachSideMakesReadyToMeetTheBallOnTheSideThatItComesTo) {
    StartRally().AimAt(Aim::Good);
    // Which side, which hit pose, and whether that pose stands on the side to which the ball travels.
    std::set<std::tuple<std::string, std::string, bool>> readied;
    // The set keeps each combination once however many frames repeat it. Four entries cover two
    // sides with two poses, and a wrong-sided pose would add an entry with false and fail the
    // comparison.
    human().eachFrame = [&] {
        for (const bool isPlayer : {true, false}) {
            const Role& role = *match().GetRole(isPlayer);
            const Node& body = BodyOf(role);
            const std::string_view state = body.Get<Animator>()->state();
            const float travel = match().ball ? ball().curDirection.x : 0;
            // A ball straight down the court comes to neither side.
            if (!state.ends_with("_in") || std::abs(travel) < 0.02f) continue;
            // Drops the three characters of "_in", so "Forehand_in" leads to the position
            // "Forehand".
            const Node& pose = *body.FindChild("HitPosition")->FindChild(state.substr(0, state.size() - 3));
            // True when the pose is on the role's right and the ball moves right, or neither is
            // so.
            const bool meetsIt = (pose.position().x > role.node().position().x) == (travel > 0);
            readied.emplace(isPlayer ? "player" : "opponent", pose.name(), meetsIt);
        }
    };
    PlayUntil([&] { return readied.size() >= 4; });
    // The set sorts its tuples, so the opponent comes before the player and Backhand before
    // Forehand.
    EXPECT_THAT(readied, ElementsAre(std::tuple("opponent", "Backhand", true), std::tuple("opponent", "Forehand", true),
                                     std::tuple("player", "Backhand", true), std::tuple("player", "Forehand", true)));
}

}  // namespace
