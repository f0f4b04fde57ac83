/*
 * Moves a real camera by way of virtual ones. The director on the Main node takes its view from
 * the active virtual camera and blends for one second when another takes over. Tests switch
 * cameras with Select, move the nodes that are followed or looked at, let frames pass and then
 * read position, facing and field of view from Main.
 */
#include "engine/motion/VirtualCamera.h"

#include "engine/motion/CameraDirector.h"
#include "engine/motion/CameraNoise.h"
#include "engine/motion/TargetGroup.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

class VirtualCameraTest : public EngineTest {
protected:
    static constexpr float kClose = 1e-3f;

    Node& At(std::string_view name) { return *rig.FindBelow(name); }
    void Select(std::string_view name) {
        // Leaves one of the two switched on, so the director has no choice to make between them.
        for (const std::string_view each : {"Front", "Behind"}) At(each).SetActive(each == name);
    }

    // Must stay above view and camera, which are looked up in it during construction.
    Node& rig = Make(R"(<Node>
        <Node name="Main"><Camera/><CameraDirector blendTime="1"/></Node>
        <Node name="Figure"/>
        <Node name="Group"><TargetGroup targets="Figure"/></Node>
        <Node name="Front" position="0 0 4"><VirtualCamera lookAt="Figure" fieldOfView="30"/><CameraNoise/></Node>
        <Node name="Behind" active="false">
          <VirtualCamera follow="Figure" followOffset="0 0 -10" followDamping="1 0 0" offsetTurns="true"/>
        </Node></Node>)");
    Node& view = At("Main");
    Ref<Camera> camera = view.Get<Camera>();
};

TEST_F(VirtualCameraTest, FollowsWithDampingAndKeepsItsNodesOwnTurn) {
    Select("Behind");
    Step();
    EXPECT_THAT(view.position(), NearVector(Vec3(0, 0, -10), kClose));

    At("Figure").SetPosition({100, 5, 0});
    At("Behind").SetLocalEuler({20, 90, 0});
    StepSeconds(0.5f);
    // A damping of 1 leaves a tenth of the way after half a second: x has followed to 90. The
    // offset turned by yaw 90 takes off another 10, and the pitch of 20 does not lift the camera.
    EXPECT_THAT(view.position(), NearVector(Vec3(80, 5, 0), kClose));
    EXPECT_THAT(view.localEuler(), NearVector(Vec3(20, 90, 0), kClose));

    // With its target gone the camera stays about where it is instead of jumping to the origin.
    At("Figure").Destroy();
    StepSeconds(0.5f);
    EXPECT_THAT(view.position(), NearVector(Vec3(80, 5, 0), 1));
}

TEST_F(VirtualCameraTest, ATurningOffsetLagsBehindItsNodeOrLinesUpWithWhatIsLookedAt) {
    Node& lazy = Make(R"(<Node><Node name="Target"/>
        <VirtualCamera follow="Target" followOffset="0 0 -10" offsetTurns="true" turnDamping="1"
                       fieldOfView="60" zoomDamping="1"/></Node>)");
    // Long enough for a blend of one second to be over before anything is measured.
    StepSeconds(2);
    lazy.SetLocalEuler({0, 100, 0});
    lazy.Get<VirtualCamera>()->SetFieldOfView(40);
    StepSeconds(0.5f);
    // A tenth of the 20 degrees of zoom is left, so 42. Likewise 90 of the 100 degrees are turned,
    // which puts the camera at -10 on x.
    EXPECT_NEAR(camera->fieldOfView, 42, kClose);
    EXPECT_THAT(view.position(), NearVector(Vec3(-10, 0, 0), kClose));

    At("Figure").SetPosition({-7, 0, 0});
    lazy.Get<VirtualCamera>()->SetLookAt(At("Figure"));
    Step();
    // With something to look at, the offset lines up with it: figure at -7, target at 0, camera 10
    // beyond, all within one step despite the turn damping.
    EXPECT_THAT(view.position(), NearVector(Vec3(10, 0, 0), kClose));
}

TEST_F(VirtualCameraTest, ABlendGoesRoundItsSubjectAndMayBeInterrupted) {
    Step();
    Select("Behind");
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // The figure stays in the middle of the picture throughout the blend.
        ASSERT_THAT(Vec2(camera->WorldToViewport(kZero)), NearVector(Vec2(0.5f), kClose));
    }
    // The distance goes from 4 to 10, so it is 7 halfway. A straight path would pass through the
    // figure and be only 3 away by now.
    EXPECT_NEAR(glm::length(view.position()), 7, kClose);
    EXPECT_NEAR(camera->fieldOfView, 45, kClose);

    const Vec3 midway = view.position();
    Select("Front");
    Step();
    // The new blend starts from the present view, not from the camera that was left.
    EXPECT_THAT(view.position(), NearVector(midway, 0.05f));
    Step(59);
    EXPECT_FALSE(view.Get<CameraDirector>()->blending());
    EXPECT_THAT(view.position(), NearVector(Vec3(0, 0, 4), kClose));
    EXPECT_EQ(camera->fieldOfView, 30);
}

TEST_F(VirtualCameraTest, NoiseShakesOnlyWhileItHasGain) {
    const Ref<CameraNoise> noise = At("Front").Get<CameraNoise>();
    noise->amplitudeGain = 2;
    noise->frequencyGain = 5;
    std::vector<float> heights;
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        heights.push_back(view.position().y);
    }
    EXPECT_NEAR(std::ranges::max(heights), 0.125f, 0.075f);
    EXPECT_NEAR(std::ranges::min(heights), -0.125f, 0.075f);
    noise->amplitudeGain = noise->frequencyGain = 0;
    Step();
    // The shake is added on top of the pose, so without gain the exact position is back.
    EXPECT_EQ(view.position(), Vec3(0, 0, 4));
}

TEST_F(VirtualCameraTest, LooksAtTheMiddleOfATargetGroupInTheSameFrame) {
    Node& ball = scene().Create("Ball");
    ball.SetPosition({8, 0, 0});
    At("Group").Get<TargetGroup>()->SetTarget(2, ball);
    VirtualCamera::Live()->SetLookAt(At("Group"));
    // A single step must place the group at (4, 0, 0) before the camera reads it; seen from (0, 0,
    // 4), that is the direction (1, 0, -1).
    Step();
    EXPECT_THAT(view.forward(), NearVector(Normalized({1, 0, -1}), kClose));
}
