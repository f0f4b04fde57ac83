/*
 * Sends a follower along a spline whose node is moved and turned, so local points and world
 * positions differ. SetSpline hands the route to the follower, and each Step then carries it on
 * for a ride of 2 seconds. The tests watch its path, its speed and the triggers it passes.
 */
#include "engine/motion/SplineFollower.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

class SplineTest : public EngineTest {
protected:
    // Declared first because the spline handle below is initialised from it.
    Node& route = Make(R"(<Node position="0 1 0" rotation="0 90 0">
                            <Spline points="0 0 0, 1 1 1, 4 2 12, 0 0 20"/>
                          </Node>)");
    Ref<Spline> spline = route.Get<Spline>();
    Ref<SplineFollower> follower = Make(R"(<Node><SplineFollower duration="2"/></Node>)").Get<SplineFollower>();
};

TEST_F(SplineTest, TheFollowerPassesThroughRepinnedPointsAtAnEvenSpeed) {
    const Vec3 start(-3, 0, 1), end(25, 0, 2);
    // SetPoint takes world positions: the follower must end at exactly this end in the world.
    spline->SetPoint(0, start);
    spline->SetPoint(spline->pointCount() - 1, end);
    follower->SetSpline(spline);

    std::vector<float> strides;
    float nearest = 100;
    for (Vec3 last = start; strides.size() < 120; last = follower->node().position()) {
        Step();
        strides.push_back(glm::distance(last, follower->node().position()));
        // The third point (4, 2, 12), turned by 90 degrees and raised by 1, lies at (12, 3, -4) in
        // the world.
        nearest = std::min(nearest, glm::distance(follower->node().position(), Vec3(12, 3, -4)));
    }
    EXPECT_LT(std::ranges::max(strides), std::ranges::min(strides) * 1.05f);
    // Positions are seen once a frame, so passing through the point means coming closer to it than
    // one stride.
    EXPECT_LT(nearest, strides[0]);
    EXPECT_EQ(follower->percent(), 1);
    EXPECT_THAT(follower->node().position(), NearVector(end, 1e-4f));
}

TEST_F(SplineTest, TriggersRunOnceInTheOrderPassedFromEitherSide) {
    std::vector<float> passed;
    follower->SetSpline(spline);
    for (const float percent : {1.0f, 0.0f, 0.5f}) {
        follower->AddTrigger(percent, [&, percent] { passed.push_back(percent); });
    }
    // The first frame alone outlasts the ride, so all three triggers fall into it. They run by
    // position, not in the order added, and the later frames do not repeat them.
    Step(3, 5);
    EXPECT_THAT(passed, ElementsAre(0, 0.5f, 1));
    // Going back from 1 to 0.25 crosses 0.5 from the other side and runs that trigger within the
    // call.
    follower->SetPercent(0.25f);
    EXPECT_THAT(passed, ElementsAre(0, 0.5f, 1, 0.5f));

    route.Destroy();
    Step(2);
    const float stoppedAt = follower->percent();
    Step();
    EXPECT_EQ(follower->percent(), stoppedAt);
}
