/*
 * Runs the tutorial with a simulated player that taps through the coach's lines by itself.
 * StartLearning must come first, since PlayTo, which plays on to a given script row, uses the
 * player it makes.
 */
#include "tutorial/TutorialTest.h"

#include "framework/config/Tables.h"
#include "framework/ui/TextTween.h"
#include "tutorial/GuideManager.h"

SimulatedPlayer& TutorialTest::StartLearning() {
    _learner = std::make_unique<SimulatedPlayer>(Start(), options.seed);
    _learner->eachFrame = [this] { TapThroughTalk(); };
    return *_learner;
}

testing::AssertionResult TutorialTest::PlayTo(std::string_view trigger) {
    constexpr double kLongestTutorial = 400;
    if (_learner->PlayUntil([&] { return CurrentTrigger() == trigger; }, kLongestTutorial)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "stuck in the row " << GuideManager::Instance->currentRow()->key;
}

// An empty string stands for having no current row.
std::string TutorialTest::CurrentTrigger() {
    const GuideTemplate* row = GuideManager::Instance->currentRow();
    return row ? row->trigger : "";
}

void TutorialTest::TapAt(Vec2 point) {
    game().Down(point);
    game().Up(point);
}

void TutorialTest::TapThroughTalk() {
    const std::string trigger = CurrentTrigger();
    if (trigger != "talk" && trigger != "standTalk") return;
    const Ref<Node> panel = Panels(trigger == "talk" ? "GuideTalkPanel" : "GuideStandTalkPanel").back();
    // Waits for the whole line, as a tap on an unfinished one just hurries it.
    if (panel->GetBelow<TextTween>()->isFinish) TapAt({540, 960});
}
