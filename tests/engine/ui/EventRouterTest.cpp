/*
 * Checks which graphic a pointer hits and which messages follow from presses, drags, scrolling and
 * keys. A test shows a canvas, sends pointer events through Down, Move and Up, which run a frame
 * each, and then looks at what the handlers noted. PressRecorder counts calls and keeps the last
 * release; Diary strings together the messages of an event trigger, so that their order can be
 * compared.
 */
#include "engine/ui/EventRouter.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/Graphic.h"

// Writes down the messages that an event trigger sends it.
class Diary final : public Component {
public:
    static void Describe(TypeBuilder<Diary>& type) { type.Receiver("Note", &Diary::Note); }

    std::string Take() { return std::exchange(_notes, {}); }

private:
    void Note(const std::string& text) { _notes += (_notes.empty() ? "" : " ") + text; }

    std::string _notes;
};

namespace {

struct PressRecorder final : Component, PressHandler {
    void OnPointerDown(const PointerEvent&) override { ++downs; }
    void OnPointerUp(const PointerEvent& event) override {
        ++ups;
        lastUp = event;
    }
    void OnPointerClick(const PointerEvent&) override { ++clicks; }

    int downs = 0, ups = 0, clicks = 0;
    PointerEvent lastUp;
};

class EventRouterTest : public CanvasTest {
protected:
    std::string HitAt(Vec2 offset) {
        const Ref<Graphic> graphic = Canvas::GraphicAt(kMiddle + offset);
        return graphic ? graphic->node().name() : "nothing";
    }
};

TEST_F(EventRouterTest, TheTopmostGraphicThatCatchesTapsIsHit) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Node name="Over" size="100"><Image opacity="0"/></Node>)", "Over"},
        {R"(<Node name="Over" size="100"><Image/><Node name="Child" size="90"><Image/></Node></Node>)", "Child"},
        {R"(<Node size="100"><Image catchesTaps="false"/></Node>)", "Under"},
        {R"(<Node size="100"><Text text="label"/></Node>)", "Under"},
        {R"(<Node size="100"><Image enabled="false"/></Node>)", "Under"},
        {R"(<Node size="100" active="false"><Image/></Node>)", "Under"},
        {R"(<Node size="100" scale="0"><Image/></Node>)", "Under"},
        {R"(<Node size="100" scale="0.5"><Image/></Node>)", "Under"},
        {R"(<Node size="100" rotation="0 0 45"><Image/></Node>)", "Under"},
        {R"(<Node><CanvasGroup catchesTaps="false"/><Node size="100"><Image/></Node></Node>)", "Under"},
        {R"(<Node><CanvasGroup opacity="0"/><Node name="Over" size="100"><Image/></Node></Node>)", "Over"},
        {R"(<Node size="50"><Mask/><Node size="100"><Image/></Node></Node>)", "Under"},
    };
    // Under fills the canvas, so a point that the upper node lets through lands there. (40, 40) is
    // inside a square of 100, which reaches 50, but outside one scaled by half or masked to 50,
    // which reaches 25. Turned by 45 degrees, the square holds points whose offsets add up to
    // about 71 at most, and here they add up to 80.
    for (const auto& [over, expected] : cases) {
        Show(std::string(R"(<Node name="Under" stretch="both"><Image/></Node>)") + over);
        EXPECT_EQ(HitAt({40, 40}), expected) << over;
    }

    Make(R"(<Node><Canvas order="1"/><Node name="Upper" size="100"><Image/></Node></Node>)");
    Show(R"(<Node name="Later" size="200"><Image/></Node>)");
    // Upper wins although Later was shown after it, because its canvas has the higher order. At
    // (90, 90) it is out of reach, while Later extends to 100.
    EXPECT_EQ(HitAt({40, 40}), "Upper");
    EXPECT_EQ(HitAt({90, 90}), "Later");
    EXPECT_EQ(HitAt({5000, 0}), "nothing");
}

TEST_F(EventRouterTest, APressGoesToEveryHandlerOfTheNearestNodeWhichAlsoGetsTheRelease) {
    Show(R"(<Node name="Panel" stretch="both"><Image/>
              <Node name="Key" size="200"><Button/><Node name="Icon" size="100"><Image/></Node></Node>
            </Node>)");
    const auto& panel = Find("Panel").Add<PressRecorder>();
    const auto& key = Find("Key").Add<PressRecorder>();
    int buttonClicks = 0;
    Find("Key").Get<Button>()->onClick += [&] { ++buttonClicks; };

    // A release without a press must add nothing to the counts below.
    Up({0, 0});
    Down({0, 0});
    EXPECT_EQ(engine().events().lastPressed(), Ref<Node>(Find("Key")));
    Up({30, 0});
    EXPECT_EQ(std::tuple(key.downs, key.ups, key.clicks, buttonClicks), std::tuple(1, 1, 1, 1));

    // The finger goes down on Icon, which handles no presses, so Key takes this one. The release
    // at 400 is over Panel, yet it goes to Key and makes no click.
    Down({0, 0});
    Up({400, 0});
    EXPECT_EQ(std::tuple(key.downs, key.ups, key.clicks, buttonClicks), std::tuple(2, 2, 1, 1));
    EXPECT_EQ(key.lastUp.pressed, Ref<Node>(Find("Key")));
    EXPECT_EQ(key.lastUp.hovered, Ref<Node>(Find("Panel")));
    EXPECT_EQ(panel.downs + panel.ups + panel.clicks, 0);

    Down({0, 0});
    // The reference key belongs to a component that goes with its node, so it must not be read
    // after this.
    Find("Key").Destroy();
    Step();
    Up({0, 0});
    EXPECT_EQ(buttonClicks + panel.clicks, 1);
}

TEST_F(EventRouterTest, ADragOfAnotherNodeReleasesThePressWithoutAClick) {
    Show(R"(<Node size="600"><ScrollView content="Cell"/><Node name="Cell" size="600 2000"><Image/></Node></Node>)");
    const auto& cell = Find("Cell").Add<PressRecorder>();

    Down({0, 0});
    Move({0, EventRouter::kDragThreshold - 1});
    Up({0, EventRouter::kDragThreshold - 1});
    EXPECT_EQ(std::tuple(cell.ups, cell.clicks), std::tuple(1, 1));

    Down({0, 0});
    // Past the threshold the scroll view takes over the drag, and Cell gets its release during the
    // move. Lifting the finger then adds neither a release nor a click.
    Move({0, 100});
    EXPECT_EQ(cell.ups, 2);
    EXPECT_TRUE(cell.lastUp.dragging);
    Up({0, 100});
    EXPECT_EQ(std::tuple(cell.ups, cell.clicks), std::tuple(2, 1));
}

TEST_F(EventRouterTest, AnEventTriggerSendsItsMessagesInTheOrderOfTheEvents) {
    Registry::Add<Diary>();
    std::string entries;
    for (const char* event :
         {"pointerEnter", "pointerExit", "pointerDown", "pointerUp", "pointerClick", "prepareDrag", "beginDrag", "drag",
          "endDrag", "drop", "scroll", "select", "deselect", "move", "submit", "cancel"}) {
        entries += fmt::format(R"(<On event="{0}" send="Note" text="{0}"/>)", event);
    }
    Show(R"(<Diary/><Node size="400"><Image/><EventTrigger>)" + entries + "</EventTrigger></Node>");
    Diary& diary = *Find(".").Get<Diary>();

    Down({0, 0});
    EXPECT_EQ(diary.Take(), "pointerEnter select pointerDown prepareDrag");
    // The node reaches 200 to either side, so 300 is outside and 100 inside again. The drag goes
    // on in both places.
    Move({300, 0});
    Move({100, 0});
    EXPECT_EQ(diary.Take(), "pointerExit beginDrag drag pointerEnter drag");
    Up({100, 0});
    // The pressed node is also the dragged one here, so the click survives the drag, unlike under
    // the scroll view.
    EXPECT_EQ(diary.Take(), "pointerUp pointerClick drop endDrag pointerExit");

    // The node is still selected from the first press, and so gets the move, the submit and the
    // back key. The press at 300 misses it and ends the selection.
    engine().events().Scroll(kMiddle, {0, 10});
    engine().events().Navigate({1, 0});
    engine().events().Submit();
    engine().input().QueueBackKey();
    Step();
    Down({300, 0});
    EXPECT_EQ(diary.Take(), "scroll move submit cancel deselect");
}

}  // namespace
