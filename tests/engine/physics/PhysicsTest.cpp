/*
 * Launches balls and boxes over a flat ground and compares their flight, contacts and rest with
 * values worked out by hand. Each ball carries a Witness, which writes down whom it met in the
 * order of meeting. The fixture sets gravity to 20 downwards, and the expected times and distances
 * depend on it.
 */
#include "engine/physics/Physics.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has to equal the radius written in the markup of Launch.
constexpr float kRadius = 0.16f;

class Witness final : public Component, public CollisionListener {
public:
    std::vector<std::string> met;
    Vec3 point{};
    double time = 0;

private:
    void OnContact(const Contact& contact) override {
        met.push_back(contact.other.node().name());
        // Overwritten by each contact, so point and time belong to the latest one, while met keeps
        // them all.
        point = contact.point;
        time = Time::now();
    }
    void OnTriggerEnter(Collider& other) override { met.push_back("entered " + other.node().name()); }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        // The box is 0.1 thick and centred at -0.05, which puts its surface at exactly 0.
        Make(R"(<Node><PhysicsSettings gravity="0 -20 0"/><BoxCollider size="200 0.1 200" center="0 -0.05 0"/></Node>)")
            .SetName("Ground");
    }

    Node& Launch(Vec3 position, Vec3 velocity) {
        Node& ball = Make(R"(<Node><RigidBody/><SphereCollider radius="0.16" bounce="0.7" friction="0"/></Node>)");
        ball.SetName("Ball");
        ball.Add<Witness>();
        ball.SetPosition(position);
        ball.Get<RigidBody>()->SetVelocity(velocity);
        return ball;
    }
};

TEST_F(PhysicsTest, AFlightLandsWhereAndWhenTheFormulaSaysAndBounces) {
    const struct { float up, forward, timeScale; } flights[] = {{12, 13, 1}, {4, 50, 1}, {12, 13, 0.1f}};
    for (const auto [up, forward, timeScale] : flights) {
        SCOPED_TRACE(fmt::format("up {}, time scale {}", up, timeScale));
        Time::SetScale(timeScale);
        // The fixed step shrinks with the time scale, so slow motion gets as many physics steps
        // per flight as normal speed.
        Time::SetFixedStep(Time::kDefaultFixedStep * timeScale);
        // Starts slightly above the ground, so that the launch itself is not a contact.
        Node& ball = Launch({0, kRadius + 0.01f, 0}, {0, up, forward});
        const Ref<Witness> witness = ball.Get<Witness>();
        const double start = Time::now();
        // Up and down again under gravity 20: a speed of 12 takes 1.2 seconds and carries the ball
        // 13 * 1.2 = 15.6 forward.
        const float flightTime = 2 * up / 20;
        // The limit guards against a ball that does not land. At time scale 0.1 the 1.2 seconds
        // need about 720 frames.
        for (int i = 0; i < 1000 && witness->met.empty(); ++i) Step();

        EXPECT_THAT(witness->met, ElementsAre("Ground"));
        EXPECT_NEAR(witness->time - start, flightTime, 0.04 * timeScale);
        EXPECT_THAT(witness->point, NearVector(Vec3(0, 0, forward * flightTime), 0.25f));
        // The bounce of 0.7 turns 12 into 8.4 upwards; without friction the forward speed stays.
        EXPECT_THAT(ball.Get<RigidBody>()->velocity(), NearVector(Vec3(0, 0.7f * up, forward), 0.6f));
        ball.Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, AFastBallSkipsNeitherThinGroundNorASmallTrigger) {
    Node& pickup = Make(R"(<Node position="0 5 0"><SphereCollider radius="0.1" trigger="true"/></Node>)");
    pickup.SetName("Pickup");
    const Witness& witness = pickup.Add<Witness>();
    for (int i = 0; i < 10; ++i) {
        // At 50 per second the ball covers 0.83 in a sixtieth of a second, more than the pickup or
        // the ground is thick. The ten heights, 0.1 apart, shift where along the fall the steps
        // land.
        Node& ball = Launch({0.15f, 7 + 0.1f * static_cast<float>(i), 0}, {0, -50, 0});
        // Long enough to reach the ground from the greatest height, yet too short to bounce back
        // up to the pickup.
        StepSeconds(0.2f);
        EXPECT_THAT(ball.Get<Witness>()->met, ElementsAre("entered Pickup", "Ground"));
        EXPECT_GT(ball.position().y, 0);
        ball.Destroy();
        Step();
    }
    EXPECT_THAT(witness.met, testing::AllOf(testing::SizeIs(10), testing::Each("entered Ball")));
}

TEST_F(PhysicsTest, AKinematicBodyHangsWhereItIsPutAndFliesOnFromThere) {
    Make(R"(<Node position="9 5 0"><BoxCollider trigger="true"/></Node>)").SetName("Zone");
    Node& ball = Launch({0, 5, 0}, {3, 0, 0});
    RigidBody& body = *ball.Get<RigidBody>();
    Step(10);
    const Vec3 held = ball.position();
    body.SetKinematic(true);
    Step(10);
    // Exact equality: a kinematic body must not drift at all.
    EXPECT_EQ(ball.position(), held);

    ball.SetPosition({9, 5, 0});
    Step(10);
    body.SetKinematic(false);
    Step(6);
    // A tenth of a second of falling is about 0.1. The speed of 3 from before the hold is gone, or
    // x would be near 9.3.
    EXPECT_THAT(ball.position(), NearVector(Vec3(9, 4.93f, 0), 0.05f));
    // Being put into the zone counts as entering it once, and turning the body loose there does
    // not count again.
    EXPECT_THAT(ball.Get<Witness>()->met, ElementsAre("entered Zone"));

    // Moving a free body by hand must take effect at once, not glide over from the old place.
    ball.SetPosition({-9, 8, 0});
    Step(2);
    EXPECT_THAT(ball.position(), NearVector(Vec3(-9, 8, 0), 0.15f));
}

TEST_F(PhysicsTest, ABodyMovesEvenlyFromFrameToFrame) {
    Node& ball = Launch({0, 50, 0}, {6, 0, 0});
    Step(3);
    for (int i = 0; i < 12; ++i) {
        const float before = ball.position().x;
        Step();
        // Each frame must show the same advance of 6 * kFrame; a position taken from the wrong
        // physics step would show up as jerking.
        EXPECT_NEAR(ball.position().x - before, 6 * kFrame, 1e-3);
    }
}

TEST_F(PhysicsTest, AnIgnoredPairPassesWhileOthersCollide) {
    Node& figure = Make(R"(<Node position="0 5 2"><RigidBody kinematic="true"/><CapsuleCollider height="4"/></Node>)");
    // The two balls fly a full unit apart, so they cannot touch each other, and both are aimed at
    // the capsule.
    Node& stopped = Launch({0, 5.5f, 0}, {0, 0, 20});
    Node& passing = Launch({0, 4.5f, 0}, {0, 0, 20});
    Physics::IgnorePair(*passing.Get<Collider>(), *figure.Get<Collider>());
    StepSeconds(0.3f);
    EXPECT_LT(stopped.position().z, 0);
    EXPECT_GT(passing.position().z, 5);
    EXPECT_THAT(passing.Get<Witness>()->met, IsEmpty());
}

TEST_F(PhysicsTest, ATumblingPieceComesToRestOnTheGround) {
    Node& piece = Make(R"(<Node position="0 1 0"><RigidBody spin="300 0 200"/><BoxCollider size="0.2"/></Node>)");
    StepSeconds(3);
    // Half the edge length of 0.2, so the box lies flat on a face; balanced on an edge it would be
    // at 0.14.
    EXPECT_NEAR(piece.position().y, 0.1, 0.02);
    EXPECT_THAT(piece.Get<RigidBody>()->velocity(), NearVector(kZero, 0.25f));
}

}  // namespace
