/*
 * Steps through the guide table and carries out each row's trigger. CheckNextGuide moves the index
 * on, closes a talk panel that the new row does not continue, performs the trigger and, for a
 * timed row, arranges its own next call. Other rows stand until something else calls it. The talk
 * panels are kept in members so that consecutive lines share one.
 */
#include "tutorial/GuideManager.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "framework/config/Tables.h"
#include "framework/ui/PanelManager.h"
#include "game/GameHelper.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "screens/match/GamePanel.h"
#include "tutorial/GuideStandTalkPanel.h"
#include "tutorial/GuideTalkPanel.h"

namespace {

constexpr int kTimedRow = 2;
constexpr Color kDarkBackdrop{0, 0, 0, 0.5f};

Ref<GuideTalkPanel> OpenTalkBox(const std::string& content) {
    const auto box = PanelManager::Create<GuideTalkPanel>("UI/Prefabs/GuideTalkPanel", PanelManager::MainCanvas());
    box->SetContent(content, true);
    return box;
}

// The status is set before the serve, so the rally runs as this lesson from its start.
void StartRally(GuideStatus lesson) {
    RecordUtil::guideStatus = lesson;
    GameManager::Instance->PlayerServe();
}

void FinishTutorial() {
    Log::Info("guide finished!");
    RecordUtil::guideStatus = GuideStatus::Finish;
    RecordUtil::SaveGuideStatus();
    GameHelper::CheckShowSignPanel();
}

}  // namespace

void GuideManager::CheckNextGuide() {
    const auto rows = GuideTemplate::Lis();
    // The index starts at -1, so the first call performs row 0. With 10 rows the eleventh call
    // finishes the tutorial, and with an empty table the first one does.
    if (++_curGuideIndex >= std::ssize(rows)) return FinishTutorial();
    _curGuideTem = rows[_curGuideIndex];

    const auto trigger = CurrentTrigger();
    // A row of the same kind keeps its panel and only changes the text. A row whose trigger does
    // not parse matches neither kind, so it closes both. The member is cleared as the panel
    // closes, so a later row opens a new one.
    if (_standTalkPanel && trigger != GuideTrigger::standTalk) std::exchange(_standTalkPanel, nullptr)->Close();
    if (_talkPanel && trigger != GuideTrigger::talk) std::exchange(_talkPanel, nullptr)->Close();
    if (trigger) Perform(*trigger);
    // This does not depend on the trigger: a timed row without a valid one is a plain pause.
    if (_curGuideTem->type == kTimedRow) DelayEnterNext();
}

std::optional<GuideTrigger> GuideManager::CurrentTrigger() const {
    return _curGuideTem ? ParseGuideTrigger(_curGuideTem->trigger) : std::nullopt;
}

void GuideManager::Perform(GuideTrigger trigger) {
    using enum GuideTrigger;
    // There is no default case, so a compiler can warn when a new trigger is not handled here.
    switch (trigger) {
        case intro: OpenTalkScene(); return _standTalkPanel->ccQuillet_Animator->Play("into");
        case standTalk: return StandTalk();
        case talk: return Talk();
        case startHitGuide: return EnterHitGuide();
        case guideServe: return GameManager::Instance->GuideRobotServe();
        case showScoreIn: return ShowScore();
        case startScoreGuide: return StartRally(GuideStatus::ScoreGuideStart);
        case showHpIn:
            RecordUtil::guideStatus = GuideStatus::ScoreGuideEnd;
            return GameManager::Instance->gamePanel->ccGamePanel_Animator->Play("GamePanel_Hpin");
        case startHpGuide: return StartRally(GuideStatus::HpGuideStart);
        case startSkillGuide: return StartRally(GuideStatus::SkillGuideStart);
        case goHome: return GoHome();
        // Nothing to perform: the script rests on such a row until its timer or an event moves it
        // on.
        case waitGoodDone:
        case waitPerfectDone:
        case waitMiss:
        case waitPlayerDead:
        case waitGoHome:
        case guideEnd: return;
    }
}

void GuideManager::DelayEnterNext() {
    // The row's param is the delay in seconds here, while Talk compares the same field with
    // "dark". One row therefore cannot ask for both.
    StartRoutine(GameHelper::DelayToInvokeDo([this] { CheckNextGuide(); }, StrictFloat(_curGuideTem->param)));
}

void GuideManager::OpenTalkScene() {
    _standTalkPanel =
        PanelManager::Create<GuideStandTalkPanel>("UI/Prefabs/GuideStandTalkPanel", PanelManager::MainCanvas());
}

void GuideManager::StandTalk() {
    // The panel may still be open from the intro or from the line before.
    if (!_standTalkPanel) OpenTalkScene();
    _standTalkPanel->ccQuillet_Animator->SetBool("01", true);
    _standTalkPanel->ShowTalkFrame();
    _standTalkPanel->SetContent(_curGuideTem->desc);
    _standTalkPanel->EnablePanelClick();
}

void GuideManager::Talk() {
    if (_talkPanel) {
        _talkPanel->SetContent(_curGuideTem->desc, false);
    } else {
        _talkPanel = OpenTalkBox(_curGuideTem->desc);
        // The backdrop is chosen only when the box opens. A run of talk rows keeps the look of its
        // first row, and "dark" on a later one changes nothing.
        if (_curGuideTem->param == "dark") _talkPanel->ccGuideTalkPanel_Image()->SetColor(kDarkBackdrop);
    }
    _talkPanel->SetPanelCanClick(true);
}

void GuideManager::ShowTempGuideTalk(const std::string& content, float showTime) {
    const Ref<GuideTalkPanel> box = OpenTalkBox(content);
    box->SetPanelCanClick(false);
    box->SetBlocksRaycasts(false);
    // The close is bound to this box and not to a member, so each temporary box goes on its own
    // timer, whatever row the script has reached.
    StartRoutine(GameHelper::DelayToInvokeDo(Bind(&*box, &GuideTalkPanel::Close), showTime));
}
