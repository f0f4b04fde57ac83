/*
 * Draws real matches, first to hold the court to its drawing budget and then to show that drawing
 * does not affect the play. The second test plays the same match twice in child processes, with
 * and without captures, and compares the printed end states.
 */
#include "engine/render/Screen.h"
#include "harness/MatchTest.h"

namespace {

using DrawnMatchTest = MatchTest;

TEST_F(DrawnMatchTest, TheCourtWithBothFiguresIsWithinItsBudget) {
    StartRally();
    PlayStrokes(1);
    std::vector<int> triangles;
    // Seven samples 0.4 seconds apart cover 2.8 seconds of play. The draw calls are checked in
    // every one, the triangles only by the fourth of the sorted counts.
    for (int i = 0; i < 7; ++i) {
        PlayFor(0.4);
        Screen::Capture();
        EXPECT_LE(Screen::stats().drawCalls, 120);
        triangles.push_back(Screen::stats().triangles);
    }
    // The median, since a dash's after-images come on top for a moment.
    std::ranges::sort(triangles);
    EXPECT_LE(triangles[triangles.size() / 2], 60'000);
}

TEST_F(DrawnMatchTest, DrawingChangesNothingThatHappensLater) {
    const auto play = [&](bool drawn) {
        options.dataFolder.clear();
        Screen::SetSize(90, 160);
        StartAtHome().timingError = 0.05f;
        // The lambda keeps its own frame count, so a drawn run captures at frames 60, 120 and so
        // on.
        game().afterFrame = [drawn, frame = 0]() mutable {
            if (drawn && ++frame % 60 == 0) Screen::Capture();
        };
        human().StartMatch();
        PlayFor(10);
        const Harness::Stats stats = game().stats();
        const Vec3 place = enemy().node().position();
        return testing::PrintToString(std::tuple(stats.nodes, stats.tweens, Strokes(), player().Hp(), enemy().Hp(),
                                                 place.x, place.z, game().TakeSounds()));
    };
    EXPECT_EQ(InChild([&] { return play(true); }), InChild([&] { return play(false); }));
}

}  // namespace
