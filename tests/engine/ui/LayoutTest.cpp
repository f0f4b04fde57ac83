/*
 * Checks where layout groups put their children and when they place them again. A test shows nodes
 * on a canvas, changes them and measures them with EdgesOf after a single frame, so a change has
 * to pass through nested layouts and fitters within that frame.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/CanvasTest.h"
#include "engine/ui/Text.h"

namespace {

class LayoutTest : public CanvasTest {
protected:
    // Left, bottom, right and top, from the middle of the canvas.
    Vec4 EdgesOf(std::string_view name) {
        const Rect bounds = Canvas::BoundsOf(Find(name));
        return {bounds.min - kMiddle, bounds.max - kMiddle};
    }
};

TEST_F(LayoutTest, GroupsPlaceTheirActiveChildren) {
    struct Case {
        const char* group;
        Vec4 a, b;
    };
    const Case cases[] = {
        {R"(<HorizontalLayout spacing="20"/>)", {-160, -25, -60, 25}, {-40, -50, 160, 50}},
        {R"(<HorizontalLayout align="right bottom" padding="1 2 3 4"/>)", {-3, -198, 97, -148}, {97, -198, 297, -98}},
        {R"(<HorizontalLayout childWidth="fill" spacing="100"/>)", {-300, -25, -50, 25}, {50, -50, 300, 50}},
        {R"(<VerticalLayout align="top" childWidth="fill" padding="10"/>)",
         {-290, 140, 290, 190},
         {-290, 40, 290, 140}},
        {R"(<GridLayout cellSize="290 100" spacing="20"/>)", {-300, -50, -10, 50}, {10, -50, 300, 50}},
        {R"(<GridLayout cellSize="80" columns="1" align="top left"/>)", {-300, 120, -220, 200}, {-300, 40, -220, 120}},
    };
    // The group reaches 300 sideways and 200 up and down. In the first case 100 + 20 + 200 = 320
    // is centred, so A starts at -160 and B at -160 + 120 = -40. The inactive node between them
    // must take neither room nor spacing, and the corner pivot of A must not shift it.
    for (const auto& [group, a, b] : cases) {
        Show(fmt::format(R"(<Node size="600 400">{}<Node name="A" size="100 50" pivot="0 1"/>
                            <Node size="70" active="false"/><Node name="B" size="200 100"/></Node>)",
                         group));
        EXPECT_THAT(EdgesOf("A"), NearVector(a, 0.01f)) << group;
        EXPECT_THAT(EdgesOf("B"), NearVector(b, 0.01f)) << group;
    }
}

TEST_F(LayoutTest, NestedLayoutsFollowEachChangeWithinAFrameAndOtherwiseRest) {
    Show(R"(<Node name="List" pivot="0 1"><VerticalLayout align="left"/><SizeFitter fitWidth="true" fitHeight="true"/>
              <Node name="Row" size="0 60"><HorizontalLayout childWidth="preferred"/><SizeFitter fitWidth="true"/>
                <Node name="Icon" size="60"/><Node name="Label" size="0 60"><Text text="1"/></Node>
              </Node>
              <Node name="Foot" size="10 40"/>
            </Node>)");
    Text& label = *Find("Label").Get<Text>();
    label.SetText("1,000,000");
    Step();
    const float width = label.PreferredSize(kHorizontal);
    EXPECT_GT(width, 150);
    // Equal sizes mean that the longer text got its full width and was not shrunk.
    EXPECT_EQ(label.block().fontSize(), label.fontSize());
    // List hangs by its top left corner from the middle: 60 for Icon plus the label across, 60 for
    // Row plus 40 for Foot down.
    EXPECT_THAT(EdgesOf("List"), NearVector(Vec4(0, -100, 60 + width, 0), 0.01f));

    Find("Icon").SetActive(false);
    Find("Foot").MoveToLast();
    Find("Row").MoveToLast();
    Step();
    // Without Icon the label starts at 0, and Row now comes below Foot, from -40 to -100.
    EXPECT_THAT(EdgesOf("Label"), NearVector(Vec4(0, -100, width, -40), 0.01f));

    Find("Foot").Destroy();
    Step();
    EXPECT_THAT(EdgesOf("List"), NearVector(Vec4(0, -60, width, 0), 0.01f));

    Find("Row").SetAnchoredPosition(Vec2(7, 7));
    Step();
    // Nothing that the layout depends on has changed, so a position set by hand stays.
    EXPECT_EQ(Vec2(Find("Row").anchoredPosition()), Vec2(7, 7));
}

}  // namespace
