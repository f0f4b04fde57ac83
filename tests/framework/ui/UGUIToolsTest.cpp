/*
 * Checks the colour, coordinate, angle and outline helpers of UGUITools against values worked out
 * by hand. The helpers are static calls, so the tests mostly compare returned values; the scene
 * supplies just the camera, canvas and line that some of them read. Points are compared through
 * At, which allows an error of 0.01.
 */
#include "framework/ui/UGUITools.h"

#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace {

using UGUIToolsTest = EngineTest;

auto At(float x, float y) {
    return NearVector(Vec2(x, y), 0.01f);
}

TEST_F(UGUIToolsTest, ReadsHtmlColoursAndFallsBackToBlue) {
    // Alpha comes last in the eight digit form, so this is red with no opacity. The three digit
    // form doubles its digits, and colour names may have capitals.
    EXPECT_EQ(UGUITools::colorHx16toRGB("#FF000000"), kRed.WithAlpha(0));
    EXPECT_EQ(UGUITools::colorHx16toRGB("#f00"), kRed);
    EXPECT_EQ(UGUITools::colorHx16toRGB("Yellow"), (Color{1, 1, 0, 1}));
    for (const char* text : {"", "#", "FF0000", "#GG0000", "#12345", "reddish"}) {
        EXPECT_EQ(UGUITools::colorHx16toRGB(text), (Color{0, 0, 1, 1})) << text;
    }
}

TEST_F(UGUIToolsTest, APointAheadOfTheCameraLandsInTheMiddleOfTheCanvas) {
    scene().Create("Eye").Add<Camera>();
    const Node& target = Make(R"(<Node position="0 0 10"/>)");
    const Node& root = Make(R"(<Node><Canvas/><Node position="100 -40" scale="2"><Node name="Mark"/></Node></Node>)");
    const Node& mark = *root.FindBelow("Mark");
    // The canvas middle is (0, 0). Mark's parent is moved by (100, -40) and scaled by 2, so in its
    // space that point is (-100 / 2, 40 / 2).
    EXPECT_THAT(UGUITools::GetScreenPos(target, mark, *root.Get<Canvas>()), At(-50, 20));
    // The screen corner is (-540, -960) from the middle, which gives (-640 / 2, -920 / 2).
    EXPECT_THAT(UGUITools::PositionConvert(mark, {0, 0}, *root.Get<Canvas>()), At(-320, -460));
}

TEST_F(UGUIToolsTest, AnglesAreSignedByTheTurn) {
    const Vec3 back = -kRight;
    // Turning clockwise from left to upper left counts as positive, and turning the other way,
    // from left to down, as negative. A half turn has no side of its own and gives plain 180.
    EXPECT_NEAR(UGUITools::GetAngleMin(back, kZero, {-1, 1, 0}), 45, 0.01);
    EXPECT_NEAR(UGUITools::GetAngleMin(back, kZero, -kUp), -90, 0.01);
    EXPECT_EQ(UGUITools::GetAngleMin(back, kZero, kRight), 180);
    EXPECT_NEAR(UGUITools::GetAngleMax(back, kZero, {1, 0, 1}), -45, 0.01);
    EXPECT_NEAR(UGUITools::GetAngleMax(back, kZero, kUp), 90, 0.01);
    EXPECT_EQ(UGUITools::GetAngleMax(back, kZero, kRight), 180);
    EXPECT_EQ(UGUITools::GetAngleMax(back, kZero, back), 0);
    EXPECT_THAT(UGUITools::GetVerticalDir({3, 0, 0}, kZero), NearVector(-kUp, 0.001f));
}

TEST_F(UGUIToolsTest, OutlinesAreClosedAndMitred) {
    // The circle starts at the top and runs clockwise. Its first three points are repeated after
    // the fourth, so four corners make seven points.
    EXPECT_THAT(UGUITools::GetDrawCircleCollider(2, 4),
                testing::ElementsAre(At(0, 2), At(2, 0), At(0, -2), At(-2, 0), At(0, 2), At(2, 0), At(0, -2)));

    auto& line = scene().Create("Line").Add<LineRenderer>();
    line.points = {kZero};
    EXPECT_FALSE(UGUITools::TrajectoryCreatePolygonCollider(line, 2));
    line.points = {kZero, {10, 0, 0}, {10, 10, 0}};
    // Width 2 puts the edges 1 to either side of the line. The outline runs along the left edge
    // and comes back along the right, with the bend cut at (9, 1) inside and (11, -1) outside.
    EXPECT_THAT(UGUITools::TrajectoryCreatePolygonCollider(line, 2)->points,
                testing::ElementsAre(At(0, 1), At(9, 1), At(9, 10), At(11, 10), At(11, -1), At(0, -1)));
    line.points.push_back({0, 10, 0});
    // In a closed line the ends are mitred too: first comes the inner ring, then the outer one in
    // the opposite direction.
    EXPECT_THAT(
        UGUITools::TrajectoryCreatePolygonCollider(line, 2, 1, true)->points,
        testing::ElementsAre(At(1, 1), At(9, 1), At(9, 9), At(1, 9), At(-1, 11), At(11, 11), At(11, -1), At(-1, -1)));
}

}  // namespace
