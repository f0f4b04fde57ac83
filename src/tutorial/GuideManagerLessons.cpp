// Staging the lessons, and what the match reports of them.

#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/PanelManager.h"
#include "framework/util/VexaUtils.h"
#include "game/GameHelper.h"
#include "game/camera/CameraManager.h"
#include "game/effects/Effects.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "game/record/TempDataManager.h"
#include "game/roles/Enemy.h"
#include "game/roles/Player.h"
#include "screens/home/TopPanel.h"
#include "screens/match/GamePanel.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuidePanel.h"

namespace {

constexpr Vec3 kEntranceScale{0.3f};
constexpr float kMarkFadeTime = 0.5f;
constexpr float kRemarkTime = 1;

constexpr const char* kPraiseGood = "@1082";
constexpr const char* kPraisePerfect = "@1083";
constexpr const char* kHintTooLate = "@1084";
constexpr const char* kHintTooEarly = "@1085";

// One of the marks that the lessons paint on the court.
Node& SetCourtMark(std::string_view name, bool shown) {
    Node& mark = *VexaUtils::FindObject("Stadium", name);
    mark.SetActive(shown);
    return mark;
}

}  // namespace

// Stages the first lesson as a chain of delays: the player's entrance now, BringOnOpponent after
// one short delay, MarkCourt one short delay after that, and the third mark one more later. The
// match is reset and the camera switched at once, without waiting for the chain.
void GuideManager::EnterHitGuide() {
    GameManager& match = *GameManager::Instance;
    TempDataManager::Reset();
    TempDataManager::curUIType = UIType::Game;
    TopPanel::Instance->Hide(false);

    // Hidden before the effect starts, so the effect plays over an empty spot until the tiny delay
    // brings the figure back.
    match.player->node().SetActive(false);
    ShowEntrance(match.player->node());
    StartRoutine(GameHelper::DelayToInvokeDoTinyShort([] { GameManager::Instance->player->node().SetActive(true); }));
    StartRoutine(GameHelper::DelayToInvokeDoShort([this] { BringOnOpponent(); }));

    match.ResetPlayer(false);
    match.player->RefreshProperty();
    CameraManager::Instance->ChangeMode(CameraMode::Game);
}

// CreateEnemy has to come first, because the reference below is read from the match's enemy.
void GuideManager::BringOnOpponent() {
    GameManager::Instance->CreateEnemy("1000", 1);
    Enemy& coach = *GameManager::Instance->enemy;
    coach.ChangeSkin("1001", false);
    coach.ChangeHeadSkin("1003");
    coach.ChangeRacketSkin("1001");
    coach.SetGuideCloth();
    ShowEntrance(coach.node());
    StartRoutine(GameHelper::DelayToInvokeDoShort([this] { MarkCourt(); }));
}

// Creates the panel that OnTakeBallSuccess dereferences, so this step must have run before a take
// is counted.
void GuideManager::MarkCourt() {
    for (const char* name : {"Course01", "Course02"}) {
        SpriteRenderer& sprite = *SetCourtMark(name, true).Get<SpriteRenderer>();
        // Starts from zero alpha, or the mark would stand at full strength before its fade begins.
        sprite.color = {1, 1, 1, 0};
        Tween::Fade(sprite, 1, kMarkFadeTime);
    }
    _guidePanel = PanelManager::Create<GuidePanel>("UI/Prefabs/GuidePanel", PanelManager::MainCanvas());
    _guidePanel->RefreshTargetNum(_leftGuideNormalHitNum, false, false);

    // The third mark carries a Text rather than a sprite, so it fades through its opacity, one
    // short delay after the other two.
    StartRoutine(GameHelper::DelayToInvokeDoShort([] {
        Text& words = *SetCourtMark("Course03", true).Get<Text>();
        words.SetOpacity(0);
        Tween::Fade(words, 1, kMarkFadeTime);
    }));
}

void GuideManager::ShowEntrance(const Node& figure) {
    // Spawned with this manager's node rather than the figure's, which may be inactive, as the
    // player is in EnterHitGuide.
    Node& effect = Effects::Spawn("RoleShow", node());
    effect.SetLocalScale(kEntranceScale);
    effect.SetPosition(figure.position());
}

void GuideManager::ShowScore() {
    GameManager::Instance->CreateGamePanel();
    GamePanel& hud = *GameManager::Instance->gamePanel;
    hud.ccsuspend->SetActive(false);
    hud.ccEnemyHpNode->SetActive(false);
    hud.ccPlayerHpNode->SetActive(false);
    hud.ccGamePanel_Animator->Play("GamePanel_Racketin");
}

void GuideManager::GoHome() {
    for (const char* name : {"Course01", "Course02", "Course03"}) SetCourtMark(name, false);
    GameManager::Instance->ReturnHome(false);
}

// The current trigger decides which count goes down; the grade only picks the remark. With one
// normal take left, the decrement gives 0, so the panel moves to the perfect counter and the
// status becomes CriHit. The guide itself does not move on here: OnBallOut does that once the ball
// has gone.
void GuideManager::OnTakeBallSuccess(HitResult result) {
    if (CurrentTrigger() == GuideTrigger::waitGoodDone) {
        const bool done = --_leftGuideNormalHitNum < 1;
        _guidePanel->RefreshTargetNum(done ? _leftGuideCriHitNum : _leftGuideNormalHitNum, done, true);
        if (done) Celebrate(GuideStatus::CriHit);
    } else if (CurrentTrigger() != GuideTrigger::waitPerfectDone) {
        // Outside the two take lessons nothing is counted and no praise is given.
        return;
    } else if (--_leftGuideCriHitNum < 1) {
        _guidePanel->node().SetActive(false);
        Celebrate(GuideStatus::HitGuideEnd);
    } else {
        _guidePanel->RefreshTargetNum(_leftGuideCriHitNum, true, true);
    }
    ShowTempGuideTalk(result == HitResult::Good ? kPraiseGood : kPraisePerfect, kRemarkTime);
}

// The status written here is what OnBallOut later compares with its goal.
void GuideManager::Celebrate(GuideStatus reached) {
    RecordUtil::guideStatus = reached;
    Effects::Spawn("Celebrate", *PanelManager::MainCanvas());
    SampleSound2D::PlayEffect("Success");
}

void GuideManager::Hint(const std::string& content) {
    // Once the status is past CriHit, the timing hints stay silent.
    if (RecordUtil::guideStatus <= GuideStatus::CriHit) ShowTempGuideTalk(content, kRemarkTime);
}

void GuideManager::OnBallEarlyMiss() {
    Hint(kHintTooEarly);
}

void GuideManager::OnJudgeCheckOver() {
    Hint(kHintTooLate);
}

// A miss gives the point to the other side, hence the negated flag. The hint is for the player's
// own miss alone, while the operation panel is hidden for either side.
void GuideManager::OnBallMiss(bool isPlayer) {
    Log::Info("OnBallMiss");
    if (isPlayer) Hint(kHintTooLate);
    GameManager::Instance->HideOperPanel();
    if (CurrentTrigger() == GuideTrigger::waitMiss) EndRally(!isPlayer);
}

// In waitMiss the side that hit the ball takes the point. In a take lesson the rally either moves
// the guide on or is served again.
void GuideManager::OnBallOut(bool isPlayerHit) {
    Log::Info("OnBallOut");
    const auto trigger = CurrentTrigger();
    if (trigger == GuideTrigger::waitMiss) return EndRally(isPlayerHit);
    if (trigger != GuideTrigger::waitGoodDone && trigger != GuideTrigger::waitPerfectDone) return;

    // In waitGoodDone the goal is CriHit, which Celebrate sets on the last take: that rally leads
    // to CheckNextGuide, and an earlier one to another serve.
    const GuideStatus goal = trigger == GuideTrigger::waitGoodDone ? GuideStatus::CriHit : GuideStatus::HitGuideEnd;
    RecordUtil::guideStatus == goal ? CheckNextGuide() : GameManager::Instance->GuideRobotServe();
}

// The status is read after CheckNextGuide, so a change made by that call already decides whether
// the point is scored.
void GuideManager::EndRally(bool isPlayerWin) {
    CheckNextGuide();
    if (RecordUtil::guideStatus >= GuideStatus::ScoreGuideStart) GuideWinPoint(isPlayerWin);
}

// Needs the match's game panel, which ShowScore creates. One rally raises exactly one of the two
// totals.
void GuideManager::GuideWinPoint(bool isPlayerWin) {
    GameManager& match = *GameManager::Instance;
    ++(isPlayerWin ? TempDataManager::playerPoints : TempDataManager::enemyPoints);
    match.SetLightFocus(false);
    match.gamePanel->SetCanClickSkill(false);
    match.gamePanel->ccsuspend->SetActive(false);
    match.gamePanel->ShowGuideScoreIn();
}

void GuideManager::OnRoleDead(bool isPlayer) {
    if (isPlayer) CheckNextGuide();
}

void GuideManager::OnReturnHome() {
    CheckNextGuide();
}
