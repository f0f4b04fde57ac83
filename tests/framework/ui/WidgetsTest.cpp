/*
 * Drives the buttons, event relay, atlases, markers, page view and typed text of the UI as a
 * player would meet them. Pointer sends presses and moves at screen positions, Step and
 * StepSeconds let time pass, and the tests then read transforms, counters and recorded sounds. The
 * fixtures for the button and the page view build their nodes in member initialisers, so the order
 * in which those members are declared matters.
 */
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkTest.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/TextTween.h"
#include "framework/ui/UGUIAtlas.h"
#include "framework/ui/UGUIEvent.h"
#include "framework/ui/UGUIHUD.h"
#include "framework/ui/UGUIPageView.h"

namespace {

using testing::ElementsAre;
using enum PointerInput::Kind;

// The first point is the centre of the 1080 by 1920 screen. The second lies 540 above it, well off
// an element 200 high.
constexpr Vec2 kMiddle{540, 960}, kOutside{540, 1500};

class CustomButtonTest : public FrameworkTest {
protected:
    // The Image is on the child, so presses have to reach the button through it. The x scale of 2
    // differs from the others to show which axis a press takes its scale from.
    Node& element = Make(R"(<Node size="200" scale="2 1 1"><Node size="200"><Image/></Node></Node>)", canvas);
    int clicks = 0;
    CustomButton& button = CustomButton::On(element, [this] { ++clicks; });
};

TEST_F(CustomButtonTest, APressIsFeltAndItsReleaseClicks) {
    button.NeedClickUpSound = true;
    Pointer(Down, kMiddle);
    EXPECT_THAT(TakeCalls(), ElementsAre("TapticImpact(0)"));
    // A press shrinks the element to 0.99 of its x scale on each axis: 2 * 0.99 = 1.98.
    EXPECT_EQ(element.localScale(), Vec3(1.98f));
    EXPECT_EQ(std::pair(clicks, TimesPlayed("click")), std::pair(0, 1));
    Pointer(Up, kMiddle);
    EXPECT_EQ(element.localScale(), Vec3(2));
    // The click sound plays on the press, and NeedClickUpSound adds a second one on the release.
    // The handler itself runs on the release.
    EXPECT_EQ(std::pair(clicks, TimesPlayed("click")), std::pair(1, 2));
}

TEST_F(CustomButtonTest, DraggingOffCancelsAndDraggingBackPressesAgain) {
    button.NeedClickScale = false;
    button.NeedClickRotate = true;
    Pointer(Down, kMiddle);
    EXPECT_NEAR(element.localEuler().z, 10, 0.01);
    Pointer(Move, kOutside);
    EXPECT_EQ(element.localRotation(), kNoRotation);
    Pointer(Up, kOutside);
    // Leaving the button has already undone the press, so the release outside does not click.
    EXPECT_EQ(clicks, 0);

    Pointer(Down, kMiddle);
    Pointer(Move, kOutside);
    Pointer(Move, kMiddle);
    Pointer(Up, kMiddle);
    // The sounds are one for the first press, one for the second and one for coming back onto the
    // button. The release adds none, as NeedClickUpSound is not set here.
    EXPECT_EQ(std::pair(clicks, TimesPlayed("click")), std::pair(1, 3));
}

using WidgetsTest = FrameworkTest;

TEST_F(WidgetsTest, TheRelayPassesPointerEventsOn) {
    UGUIEvent& relay = *Make(R"(<Node size="200"><Image/><UGUIEvent/></Node>)", canvas).Get<UGUIEvent>();
    std::string heard;
    relay.onPointerDown += [&](const PointerEvent& event) { heard += event.position == kMiddle ? "down " : "? "; };
    relay.onPointerExit += [&](const PointerEvent&) { heard += "exit "; };
    relay.onPointerUp += [&](const PointerEvent&) { heard += "up"; };
    Pointer(Down, kMiddle);
    Pointer(Move, kOutside);
    Pointer(Up, kOutside);
    // The release still goes to the node that was pressed, although the pointer has left it.
    EXPECT_EQ(heard, "down exit up");
}

TEST_F(WidgetsTest, EachAtlasHasItsOwnSprites) {
    EXPECT_TRUE(UGUIAtlas::GetSprite(AtlasType::Game, "card"));
    EXPECT_TRUE(UGUIAtlas::GetSprite(AtlasType::Icon, "coin"));
    EXPECT_TRUE(UGUIAtlas::GetSprite(AtlasType::Set, "SoundOpen"));
    EXPECT_FALSE(UGUIAtlas::GetSprite(AtlasType::Set, "coin"));
}

TEST_F(WidgetsTest, AMarkerFollowsItsTargetAndHidesForGoodWithIt) {
    scene().Create("Eye").Add<Camera>().fieldOfView = 90;
    Node& target = Make(R"(<Node position="0 5 10"/>)");
    Node& marker = Make(R"(<Node anchor="0 0"><UGUIHUD/><Node/></Node>)", canvas);
    marker.Get<UGUIHUD>()->Tager = target;
    Step(2);
    // With a field of view of 90, half the view is 10 high at depth 10. A target 5 up is therefore
    // halfway from the middle to the top: 960 + 480 = 1440.
    EXPECT_THAT(Vec2(marker.position()), NearVector(Vec2(540, 1440), 0.1f));
    target.SetActive(false);
    Step(2);
    target.SetActive(true);
    target.SetPosition({0, 0, 10});
    Step(2);
    EXPECT_THAT(Vec2(marker.position()), NearVector(kMiddle, 0.1f));
    // Once its target has been inactive the marker's content stays hidden, even though the marker
    // goes on following when the target returns.
    EXPECT_FALSE(marker.child(0).activeSelf());
}

class PageViewTest : public FrameworkTest {
protected:
    // The members declared further down are already initialised when this body runs, so view and
    // turns can be used here. The wait lets the view set itself up before a test touches it.
    PageViewTest() {
        view.indicatorGo = Template::Parse(R"(<Node><Node name="check"/></Node>)", "Mark");
        view.OnChangePage += [this](int page) { turns.push_back(page); };
        StepSeconds(0.2f);
    }

    // Drags the pages by so much, and gives where they come to rest.
    float Swipe(float distance) {
        // The first move goes 30 in the direction of the swipe to begin the drag, and the distance
        // is counted from there. The pointer then rests for 30 frames before it is released.
        const Vec2 grip = kMiddle + Vec2(std::copysign(30.0f, distance), 0);
        Pointer(Down, kMiddle);
        Pointer(Move, grip);
        for (int frame = 0; frame < 30; ++frame) Pointer(Move, grip + Vec2(distance, 0));
        Pointer(Up, grip + Vec2(distance, 0));
        StepSeconds(3);
        return std::round(root.FindBelow("Content")->localPosition().x);
    }

    // Gives one character per page mark, with x where the mark's check is showing.
    std::string Marks() const {
        std::string marks;
        for (const Node* mark : view.pageIndicatorTrans->children()) marks += mark->child(0).activeSelf() ? 'x' : '-';
        return marks;
    }

    // The pages are 500 wide and Content has its pivot at the left, so its x rests at 0, -500 and
    // -1000 for the three pages. The second page starts inactive but still counts, and view is
    // taken from root, so root must come first.
    Node& root = Make(R"(<Node size="500 300">
        <Image/><ScrollView content="Content"/><UGUIPageView pageIndicatorTrans="Marks"/>
        <Node stretch="both" pivot="0 0.5">
          <Node name="Content" size="0 300" pivot="0 0.5"><Node/><Node active="false"/><Node/></Node>
        </Node>
        <Node name="Marks"/></Node>)",
                      canvas);
    UGUIPageView& view = *root.Get<UGUIPageView>();
    std::vector<int> turns;
};

TEST_F(PageViewTest, ALongDragTurnsThePageAndAShortOneSnapsBack) {
    EXPECT_EQ(Marks(), "x--");
    // A drag of 110 falls short of turning the 500 wide page, while one of 160 is enough.
    EXPECT_EQ(Swipe(-110), 0);
    EXPECT_EQ(Swipe(-160), -500);
    EXPECT_EQ(Marks(), "-x-");
    EXPECT_NEAR(root.FindPath("Content/#1")->position().x, kMiddle.x, 1);
    EXPECT_EQ(Swipe(160), 0);
    view.JumpToPage(9);
    StepSeconds(3);
    EXPECT_EQ(Swipe(-500), -1000);
    EXPECT_THAT(turns, ElementsAre(2, 1, 4));
    EXPECT_EQ(Marks(), "--x");
}

TEST_F(PageViewTest, PagesWrapOnlyWhenAsked) {
    // MoveRight goes toward lower page numbers, which count from 1. At the first page it stays put
    // unless wrapping is asked for, and then it reaches page 3.
    view.MoveRight(false);
    EXPECT_EQ(view.selectPage(), 1);
    view.MoveRight(true);
    view.MoveLeft(false);
    EXPECT_EQ(view.selectPage(), 3);
    // Playing by itself wraps too, from the last page to the first.
    view.autoPlay = true;
    StepSeconds(5.1f);
    EXPECT_EQ(view.selectPage(), 1);
}

class TextTweenTest : public FrameworkTest {
protected:
    TextTween& Box() { return *Make("<Node><Text/><TextTween/></Node>", canvas).Get<TextTween>(); }
    static bool Typing() { return SampleSound2D::IsEffectPlaying("tape"); }
};

TEST_F(TextTweenTest, TypesByCharactersAndJumpsAheadWhenHurried) {
    TextTween& box = Box();
    box.tipAnimator = Make(R"(<Node><Animator><State name="tips_speech"/><State name="tips_end"/></Animator></Node>)")
                          .Get<Animator>();
    const Text& label = *box.node().Get<Text>();
    box.StartTextTween("一二三四五六七八九十");
    StepSeconds(1.05f);
    // These characters take three bytes each in UTF-8, so counting bytes would cut the text in the
    // wrong places.
    EXPECT_EQ(label.text(), "一二");
    EXPECT_EQ(box.tipAnimator->state(), "tips_speech");
    box.TextSpdUp();
    Step();
    // Hurrying shows four more characters at once, from two to six, and the other four follow
    // within 0.7 seconds.
    EXPECT_EQ(label.text(), "一二三四五六");
    StepSeconds(0.7f);
    EXPECT_TRUE(box.isFinish);
    EXPECT_EQ(box.tipAnimator->state(), "tips_end");
}

TEST_F(TextTweenTest, TheSoundStopsWithTheRevealThatStartedIt) {
    TextTween &first = Box(), &second = Box();
    // An empty text is finished at the first step and leaves no typing sound running.
    first.StartTextTween("");
    Step();
    EXPECT_TRUE(first.isFinish);
    EXPECT_FALSE(Typing());

    first.StartTextTween("a long text");
    // Keeps hold of the first box's source, so the end of the test can tell that it stopped as
    // well as the second one's.
    const Ref<AudioSource> earlier = SampleSound2D::QueryEffect("tape");
    second.StartTextTween("a long text");
    first.node().Destroy();
    Step();
    // Destroying the first box must not silence the reveal still running in the second.
    EXPECT_TRUE(Typing());
    second.node().Destroy();
    Step();
    EXPECT_FALSE(Typing() || earlier->IsPlaying());
}

}  // namespace
