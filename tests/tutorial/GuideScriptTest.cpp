/*
 * Checks the tutorial's script as the player meets it: scenes, typed lines, passing remarks and
 * the prompts on the home screen. The tests compare the current row of GuideManager with the
 * panels on screen, before and after taps. The waits between are part of each check, because lines
 * are typed over time and a tap means one thing before a line is whole and another after it. The
 * last test reads just the tables, once for each language.
 */
#include <set>

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/Tables.h"
#include "framework/ui/TextTween.h"
#include "game/record/RecordUtil.h"
#include "tutorial/GuideManager.h"
#include "tutorial/TutorialTest.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr Vec2 kAnywhere{200, 300};

class GuideScriptTest : public TutorialTest {
protected:
    // Dereferences the current row, so it may be called only while the script has one.
    static const GuideTemplate& Row() { return *GuideManager::Instance->currentRow(); }
    // In a talk row desc is a key into the string table. In a standTalk row the text on show is
    // desc itself, as the first test expects.
    static std::string Line() { return StringTemplate::Dic().at(Row().desc).text; }
    static std::string Typed(const Node& panel) { return panel.FindBelow("Text")->Get<Text>()->text(); }

    void TapAnywhere() {
        TapAt(kAnywhere);
        game().Step();
    }
};

TEST_F(GuideScriptTest, TheCoachDropsInAndThenTalksInTheSameScene) {
    StartLearning();
    EXPECT_FALSE(game().Find("HomePanel"));
    const Ref<Node> scene = game().Find("GuideStandTalkPanel");
    EXPECT_EQ(game().LookOf("Quillet").state, "into");
    EXPECT_FALSE(game().IsActive("DialogBox01"));
    // A tap while the coach is still coming in must not skip the row.
    TapAnywhere();
    EXPECT_EQ(CurrentTrigger(), "intro");

    ASSERT_TRUE(PlayTo("standTalk"));
    game().StepSeconds(2);
    // The same node has to serve both rows, with no second panel beside it.
    EXPECT_THAT(Panels("GuideStandTalkPanel"), testing::ElementsAre(scene));
    EXPECT_EQ(game().LookOf("Quillet").state, "Talk");
    EXPECT_EQ(Typed(*scene), Row().desc);

    TapAnywhere();
    EXPECT_EQ(CurrentTrigger(), "talk");
    // The script has moved on already while the old box still plays its way out; the scene is gone
    // 1.1 seconds later.
    EXPECT_EQ(game().LookOf("DialogBox01").state, "DialogBox01_out");
    game().StepSeconds(1.1);
    EXPECT_FALSE(scene);
}

TEST_F(GuideScriptTest, ATapHurriesALineAndOnlyAWholeLineMovesOn) {
    StartLearning();
    ASSERT_TRUE(PlayTo("talk"));
    const Ref<Node> box = Panels("GuideTalkPanel").back();
    const std::string first = Row().key;
    game().StepSeconds(0.4);
    // This is the length after 0.4 seconds at the usual pace. At 60 frames a second that is 24
    // frames, so the two frames after the tap could not double it unless the tap sped up the
    // typing.
    const std::size_t unhurried = Typed(*box).size();

    TapAnywhere();
    game().Step();
    EXPECT_GT(Typed(*box).size(), 2 * unhurried);
    game().StepSeconds(0.2);
    ASSERT_EQ(Typed(*box), Line());
    TapAnywhere();
    EXPECT_EQ(Row().key, first) << "the second half of a double tap must not skip the line";

    // After half a second more, a tap counts as a new one and moves on, and the same box is used
    // for the next line.
    game().StepSeconds(0.5);
    TapAnywhere();
    EXPECT_NE(Row().key, first);
    EXPECT_THAT(Panels("GuideTalkPanel"), testing::ElementsAre(box));
    EXPECT_EQ(game().LookOf("DialogBox02").state, "DialogBox02_speak");
    EXPECT_EQ(box->Get<Image>()->opacity(), 0);
}

TEST_F(GuideScriptTest, RemarksComeAndGoByThemselvesAndTakeNoTaps) {
    StartLearning();
    ASSERT_TRUE(PlayTo("talk"));
    const std::string first = Row().key;
    game().StepSeconds(2);

    // Text that is no key in the string table is shown as it stands.
    GuideManager::Instance->ShowTempGuideTalk("No key, just words", 1);
    game().StepSeconds(0.5);
    const Ref<Node> remark = Panels("GuideTalkPanel").back();
    EXPECT_EQ(Typed(*remark), "No key, just words");
    TapAnywhere();
    const std::string second = Row().key;
    EXPECT_NE(second, first) << "the tap goes through to the row's box";

    // By now the remark has had about 2.1 seconds and is gone. Its going must not move the script
    // on.
    game().StepSeconds(1.6);
    EXPECT_FALSE(remark);
    EXPECT_THAT(Panels("GuideTalkPanel"), SizeIs(1));
    EXPECT_EQ(Row().key, second);
}

TEST_F(GuideScriptTest, AtHomeNeitherThePromptNorTheHandCoversAControl) {
    StartLearning();
    ASSERT_TRUE(PlayTo("goHome"));
    // Without its hook the learner no longer taps the line away, which has to stay up while the
    // overlaps are measured.
    learner().eachFrame = nullptr;
    ASSERT_TRUE(game().StepUntil([] { return CurrentTrigger() == "talk"; }));
    ASSERT_TRUE(game().IsActive("GuideTalkPanel/Hand"));

    // Rectangles that merely touch share no area, so both sides of the intersection must be
    // greater than 0.
    const auto overlap = [&](const char* a, const char* b) {
        const Rect both = game().LookOf(a).rect->Intersection(*game().LookOf(b).rect);
        return both.size().x > 0 && both.size().y > 0;
    };
    // A set, because the same overlap would turn up again in frame after frame.
    std::set<std::string> covered;
    // Long enough for the line to be typed and for the hand to visit every card.
    for (int frame = 0; frame < game().fps() * 6; ++frame) {
        for (const char* card : {"HomePanel/Atk", "HomePanel/Hp", "HomePanel/Cri"}) {
            if (overlap("GuideTalkPanel/tips", card)) covered.insert(std::string(card) + " under the prompt");
        }
        for (const char* button : {"HomePanel/skin", "HomePanel/NoAds_but", "HomePanel/Sign_but"}) {
            if (overlap("GuideTalkPanel/Hand", button)) covered.insert(std::string(button) + " under the hand");
        }
        game().Step();
    }
    EXPECT_THAT(covered, IsEmpty());
}

TEST_F(GuideScriptTest, EveryLineIsInBothLanguages) {
    for (const char* language : {"english", "chinesesimplified"}) {
        InChild([&] {
            options.language = language;
            Start();
            for (const GuideTemplate* row : GuideTemplate::Lis()) {
                // Rows with another trigger pass without a lookup, since their desc need not be a
                // key.
                EXPECT_TRUE(row->trigger != "talk" || StringTemplate::Tem(row->desc)) << language << " " << row->key;
            }
        });
    }
}

}  // namespace
