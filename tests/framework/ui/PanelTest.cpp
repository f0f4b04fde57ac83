/*
 * Opens panels through PanelManager and follows them from creation through entrance to exit. The
 * Panel type writes its life cycle into a story string, to which Open adds the creation and
 * arrival callbacks, so one comparison checks both what ran and in what order. Entrances last half
 * a second at a linear pace, which makes positions halfway through easy to work out. Later tests
 * cover the cut screen, child lookup and the tip panel.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkTest.h"
#include "framework/ui/PanelManager.h"
#include "framework/ui/TipsPanel.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The two Child members look for the same node, one as a plain node and one as its Text, so a test
// can tell a missing node from a missing component.
struct Panel : EffectWidget {
    void SuperOnAwake() override { story += "awake "; }
    void SuperOnStart() override { story += "start "; }
    CanvasGroup& group() const { return *mCanvasGroup; }

    std::string story;
    Child<> ccTitle{this, "Title"};
    Child<Text> ccTitle_Text{this, "Title"};
};

class PanelTest : public FrameworkTest {
protected:
    // The first callback runs during creation, before the panel starts, and the second when its
    // entrance ends.
    Ref<Panel> Open(CloseType type) {
        return PanelManager::Create<Panel>(
            "UI/Kit/Card", PanelManager::MainCanvas(), [](Panel& panel) { panel.story += "made "; }, type, 0.5f,
            Ease::Linear, [](Panel& panel) { panel.story += "in"; });
    }
};

TEST_F(PanelTest, APanelWakesIsHandedOverStartsAndThenArrives) {
    // The panel starts a full 1920 above or below its place and needs 0.5 seconds, so after 0.25
    // it is 960 away, on the side given by the sign. It takes no taps until it has arrived.
    for (const auto& [type, side] : {std::pair(CloseType::MoveInForUp, 1), {CloseType::MoveInForDown, -1}}) {
        const Ref<Panel> panel = Open(type);
        EXPECT_EQ(panel->story, "awake made ");
        StepSeconds(0.25f);
        EXPECT_NEAR(panel->node().localPosition().y, side * 960, 1);
        EXPECT_FALSE(panel->group().catchesTaps());
        StepSeconds(0.3f);
        EXPECT_EQ(panel->story, "awake made start in");
        EXPECT_TRUE(panel->group().catchesTaps());
    }
    // An exit type gives no entrance, so the panel sits in place from the beginning and "in" is
    // not added to the story.
    const Ref<Panel> still = Open(CloseType::MoveOutToUpAndDestroy);
    StepSeconds(1);
    EXPECT_EQ(still->story, "awake made start ");
    EXPECT_EQ(still->node().localPosition(), kZero);
}

TEST_F(PanelTest, OnlyTheFadeInRunsInAPause) {
    Time::SetScale(0);
    const Ref<Panel> fading = Open(CloseType::FadeIn), moving = Open(CloseType::MoveInForUp);
    EXPECT_EQ(fading->group().opacity(), 0);
    // Unlike a panel that slides in, a fading one catches taps while it is still invisible.
    EXPECT_TRUE(fading->group().catchesTaps());
    StepSeconds(0.6f);
    EXPECT_EQ(fading->group().opacity(), 1);
    EXPECT_EQ(moving->node().localPosition().y, 1920);
}

TEST_F(PanelTest, AnExitStopsTheEntranceAndCallsBackBeforeThePanelGoes) {
    // The names tell how the panels leave, not how they enter: fading slides in and sliding fades
    // in.
    const Ref<Panel> fading = Open(CloseType::MoveInForUp), sliding = Open(CloseType::FadeIn);
    StepSeconds(0.25f);
    std::string story;
    float height = 0;
    fading->FadeOutAndDestroy([&] { story = fading->story; }, 0.5f);
    sliding->MoveOutToDownAndDestroy([&] { height = sliding->node().localPosition().y; });
    StepSeconds(0.4f);
    // The slide was halfway, at 960, when the fade out began, and the panel stays there. Its
    // arrival callback is dropped as well, so the story below has no "in".
    EXPECT_NEAR(fading->node().localPosition().y, 960, 1);
    EXPECT_FALSE(fading->group().catchesTaps());
    StepSeconds(0.2f);
    EXPECT_EQ(story, "awake made start ");
    EXPECT_EQ(height, -1920);
    EXPECT_FALSE(fading || sliding);
}

TEST_F(PanelTest, TheCutScreenCoversOnePanelAndUncoversTheNext) {
    Node& overlay = Make(R"(<Node active="false"><CanvasGroup/></Node>)", canvas);
    // The overlay is found by this name, even though it is inactive.
    overlay.SetName("CutScreen");
    Ref<Panel> next;
    Open(CloseType::None)->BlankCutScreenDestroy([&] { next = Open(CloseType::CutScreen); });
    StepSeconds(0.3f + 0.55f);
    EXPECT_TRUE(overlay.active());
    EXPECT_EQ(overlay.Get<CanvasGroup>()->opacity(), 1);
    StepSeconds(0.6f);
    EXPECT_FALSE(overlay.active());
    EXPECT_EQ(next->story, "awake made start in");
    // The overlay and the new panel are left; the covered panel has been destroyed.
    EXPECT_EQ(canvas->childCount(), 2);
}

TEST_F(PanelTest, WhatIsMissingIsNamedAndLookedForAgain) {
    EXPECT_THAT([&] { PanelManager::Create<Panel>("UI/Prefabs/Nothing", canvas); },
                ThrowsMessage<std::exception>(HasSubstr("UI/Prefabs/Nothing")));

    const Ref<Panel> panel = Open(CloseType::None);
    EXPECT_TRUE(panel->ccTitle_Text);
    panel->ccTitle->Destroy();
    // The destroyed node has to be gone before the next lookup, which then fails with the child's
    // name in its message.
    Step();
    EXPECT_THAT([&] { panel->ccTitle_Text->SetText(""); }, ThrowsMessage<std::exception>(HasSubstr("\"Title\"")));
    const Node& newer = scene().Create("Title", panel->node());
    EXPECT_EQ(&*panel->ccTitle, &newer);
    // The new Title is found, but it was created without a Text.
    EXPECT_FALSE(panel->ccTitle_Text);
}

TEST_F(PanelTest, ATipLetsTapsThroughAndEndsByItselfEvenInAPause) {
    Time::SetScale(0);
    const Ref<TipsPanel> tip = PanelManager::Create<TipsPanel>("UI/Prefabs/TipPanel", PanelManager::UpCanvas());
    int closings = 0;
    tip->InitUI("Not enough gold!");
    tip->onCloseCallback = [&] { ++closings; };
    StepSeconds(1);
    const Ref<Text> label = tip->node().GetBelow<Text>();
    EXPECT_EQ(label->text(), "Not enough gold!");
    EXPECT_EQ(tip->node().localPosition(), Vec3(0, 0, -1000));
    // Nothing is hit at the label's own position, so a tap there goes to whatever lies below the
    // tip.
    EXPECT_FALSE(Canvas::GraphicAt(label->node().position()));
    StepSeconds(2);
    EXPECT_FALSE(tip);
    EXPECT_EQ(closings, 1);
}

}  // namespace
