/*
 * Checks how far a scroll view moves its content during a drag and after the finger is lifted. The
 * tests read the content's position, which runs from 0 at the top to 3000 - 1000 = 2000 at the
 * end, and let time pass with StepSeconds.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/CanvasTest.h"

namespace {

// A list of 3000 in a window of 1000.
class ScrollViewTest : public CanvasTest {
protected:
    ScrollViewTest() {
        Show(R"(<Node name="View" size="1000"><Image/><ScrollView content="Content" horizontal="false"/>
                  <Node name="Content" size="2000 3000" anchor="0.5 1" pivot="0.5 1"/>
                </Node>)");
    }

    Vec2 Scrolled() { return Find("Content").anchoredPosition(); }
};

TEST_F(ScrollViewTest, TheContentFollowsTheFingerAndGlidesOnOnlyAfterAFlick) {
    Down({0, -400});
    Move({100, -100});
    EXPECT_THAT(Scrolled(), NearVector(Vec2(0, 300), 0.01f));
    // Holding still for a second uses up the speed, so nothing glides after the release.
    StepSeconds(1);
    Up({100, -100});
    StepSeconds(1);
    EXPECT_NEAR(Scrolled().y, 300, 0.01f);

    Down({0, -400});
    Move({0, -200});
    Up({0, 0});
    Step();
    // The drag of 400 leads from 300 to 700; anything beyond that is gliding.
    EXPECT_GT(Scrolled().y, 710);
    StepSeconds(5);
    EXPECT_NEAR(Scrolled().y, 2000, 0.01f);
}

TEST_F(ScrollViewTest, ItResistsAndSpringsBackBeyondAnEndAndFreezesWhenDisabled) {
    Down({0, 400});
    Move({0, 0});
    EXPECT_THAT(Scrolled().y, testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Up({0, 0});
    StepSeconds(2);
    EXPECT_NEAR(Scrolled().y, 0, 0.01f);

    Down({0, 0});
    Move({0, 100});
    Find("View").Get<ScrollView>()->SetEnabled(false);
    Move({0, 300});
    Up({0, 300});
    Find("View").Get<ScrollView>()->SetEnabled(true);
    StepSeconds(1);
    // The 200 moved while disabled must be lost, and no glide may follow.
    EXPECT_NEAR(Scrolled().y, 100, 0.01f);
}

}  // namespace
