#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "harness/MatchTest.h"

namespace {

using DrawnMatchTest = MatchTest;

TEST_F(DrawnMatchTest, TheCourtWithBothFiguresIsWithinItsBudgetAndARallyDrawsWithoutReadingFiles) {
    StartRally();
    PlayStrokes(1);
    Screen::Capture();
    const int filesRead = Resources::filesRead();
    DrawStats lightest = Screen::stats();
    for (int stroke = 0; stroke < 4; ++stroke) {
        PlayStrokes(1);
        Screen::Capture();
        EXPECT_LE(Screen::stats().drawCalls, 120);
        // After-images come on top for a moment.
        lightest.triangles = std::min(lightest.triangles, Screen::stats().triangles);
    }
    EXPECT_LE(lightest.triangles, 60'000);
    EXPECT_EQ(Resources::filesRead(), filesRead);
}

TEST_F(DrawnMatchTest, DrawingChangesNothingThatHappensLater) {
    const auto play = [&](bool drawn) {
        options.dataFolder.clear();
        Screen::SetSize(90, 160);
        StartAtHome().timingError = 0.05f;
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
