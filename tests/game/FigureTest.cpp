#include "engine/motion/Animator.h"
#include "engine/scene/Template.h"
#include "harness/GameTest.h"

namespace {

using FigureTest = GameTest;

TEST_F(FigureTest, EverySwingBeginsWithTheRacketAtTheBall) {
    constexpr Vec3 kRacketCentre(0, 0.55f, 0);
    constexpr float kRacketRadius = 0.2f;
    StartEmpty();
    for (Node* body : Instantiate("Entities/Prefabs/Figure").FindChild("Models")->children()) {
        Animator& animator = *body->Get<Animator>();
        for (const Node* ball : body->FindChild("HitPosition")->children()) {
            SCOPED_TRACE(body->name() + " " + ball->name());
            EXPECT_TRUE(animator.HasState(ball->name() + "_in"));
            animator.Sample(ball->name(), 0);
            const Vec3 racket = body->FindBelow("TennisRacket")->ToWorld(kRacketCentre);
            EXPECT_LT(glm::distance(racket, ball->position()), kRacketRadius);
        }
    }
}

}  // namespace
