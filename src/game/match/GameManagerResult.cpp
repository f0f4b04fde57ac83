// Points, the decision of a match, the revive, and the way home.

#include "engine/motion/Tween.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/AnimationEventCallback.h"
#include "framework/ui/PanelManager.h"
#include "game/GameHelper.h"
#include "game/camera/CameraManager.h"
#include "game/camera/TargetPosFollower.h"
#include "game/effects/Effects.h"
#include "game/match/Ball.h"
#include "game/match/GameAchievement.h"
#include "game/match/GameManager.h"
#include "game/match/GameSpeed.h"
#include "game/record/ConstValue.h"
#include "game/record/GameSetting.h"
#include "game/record/RecordUtil.h"
#include "game/record/Saved.h"
#include "game/record/TempDataManager.h"
#include "game/roles/Enemy.h"
#include "game/roles/Player.h"
#include "game/startup/GameApplication.h"
#include "screens/home/CombatPanel.h"
#include "screens/home/HomePanel.h"
#include "screens/home/NoInterADTipPanel.h"
#include "screens/home/TopPanel.h"
#include "screens/match/GamePanel.h"
#include "screens/match/HeadSkinRewardPanel.h"
#include "screens/match/LoadingPanel.h"
#include "screens/match/LosePanel.h"
#include "screens/match/PowerPanel.h"
#include "screens/match/RebornPanel.h"
#include "screens/match/WinPanel.h"
#include "tutorial/GuideManager.h"

namespace {

constexpr float kScoreShowTime = 2, kNextServeDelay = 1;
constexpr float kLoadingScreenLife = 2;

// A won head is shown, then flies to the shop's button.
constexpr float kHeadShowTime = 2, kHeadFlightTime = 0.5f, kHeadArrivalDelay = 1;

constexpr int kMatchOfFirstInterstitial = 2;
constexpr double kSecondsBetweenInterstitials = 45;

// Whole seconds since s_start_play_time, which RecordUtil::LoadData sets from the wall clock.
int PlayTime() {
    return TruncateToInt(GameHelper::GetTimeSpanSecondByNow(RecordUtil::s_start_play_time));
}

// The lambda copies the two pointers and not the text behind them, so path and music must outlive
// the delay. The string literals passed by GameWin and ShowLosePanel do.
template <class Panel>
Routine OpenResultScreen(const char* path, const char* music) {
    return GameHelper::DelayToInvokeDoNormal([=] {
        PanelManager::Create<Panel>(path, PanelManager::MainCanvas())->InitUI();
        SampleSound2D::PlayBackground(music, 0);
    });
}

// The reference is emptied before the node is destroyed, so code that runs during Destroy already
// finds it null. A second call does nothing.
template <class T>
void DestroyAndForget(Ref<T>& component) {
    if (component) std::exchange(component, nullptr)->node().Destroy();
}

}  // namespace

void GameManager::WinPoint() {
    AwardPoint(true);
}

void GameManager::LosePoint() {
    AwardPoint(false);
}

// A point is counted even while resetting or after the decision, but then it starts no second
// CheckAndReset. That routine reads the totals only after its first wait, so it still sees a point
// that arrives in the meantime.
void GameManager::AwardPoint(bool toPlayer) {
    ++(toPlayer ? TempDataManager::playerPoints : TempDataManager::enemyPoints);
    if (!resetting && !_isDecided) StartRoutine(CheckAndReset(toPlayer));
    SetLightFocus(false);
}

// Runs once for each settled rally: shows the score, decides the match or resets both roles, then
// serves. In the tutorial it leaves before resetting is raised, so points there never decide a
// match. The argument is unused, because the decision rests on the totals alone.
Routine GameManager::CheckAndReset(bool /*wonPoint*/) {
    if (!RecordUtil::IsGuideCompleted()) co_return;
    resetting = true;
    if (powerPanel) powerPanel->HidePanel();
    gamePanel->SetCanClickSkill(false);
    gamePanel->ccsuspend->SetActive(false);
    gamePanel->ShowScoreIn();

    co_await Seconds{kScoreShowTime};
    const int settlePoint = GameSetting::Instance().settlePoint;
    // With a settlePoint of 3, a score of 3 to 1 calls GameWin and 1 to 3 calls GameLose. The
    // player is tested first, so 3 to 3 would be a win.
    if (TempDataManager::playerPoints >= settlePoint) {
        GameWin();
    } else if (TempDataManager::enemyPoints >= settlePoint) {
        GameLose();
    }
    // Covers the decision just made as well as one made during the wait. Leaving with resetting
    // untouched is fine here, since ClearStage has already lowered it.
    if (_isDecided) co_return;
    ResetPlayer(false);
    ResetEnemy(false);

    co_await Seconds{kNextServeDelay};
    // The match can also be decided during this second wait, and a serve would then start a rally
    // on a cleared stage.
    if (_isDecided) co_return;
    // The serve goes to the side that _isPlayerServe does not name, whoever won the point.
    _isPlayerServe ? EnemyServe() : PlayerServe();
    // From here on, the next point can start this routine again.
    resetting = false;
    gamePanel->ccsuspend->SetActive(true);
}

// The longer win streak is stored before CaculateEnemyProperty runs, the same order that
// ShowLosePanel keeps when it ends the streak.
void GameManager::GameWin() {
    // Tests and sets in one step, so the first result stands. A later GameWin or GameLose returns
    // here until Reborn lowers the flag.
    if (std::exchange(_isDecided, true)) return;
    RecordUtil::AddContinueMatchWinTimes();
    RecordUtil::CaculateEnemyProperty();
    ReportResult(true);
    ClearStage();
    GameAchievement::Instance()->SubmitMaxKillLevel();
    // The head is recorded as won and queued for the shop's animation. The flag only tells
    // ReturnHome to present it on the home screen.
    if (GameHelper::EnemyWearsNewHead()) {
        RecordUtil::UnlockNewHeadSkin(TempDataManager::enemyUseHeadSkinId);
        RecordUtil::ShopAnimHeadSkinUnlock(TempDataManager::enemyUseHeadSkinId);
        TempDataManager::hasNewHeadUnlock = true;
    }
    // After the reports: the experience is looked up at a level no higher than the table's last row, and that lookup
    // keeps the lowered level, which the reports must not see.
    WinPanel::KeepTheWin();
    ShowResultScene(player->node(), *player, *enemy);
    StartRoutine(OpenResultScreen<WinPanel>("UI/Prefabs/WinPanel", "VictoryBgm"));
}

// Offers a revive only when the opponent wears a new head, and otherwise goes straight to the
// defeat screen. The win streak is not reset here but in ShowLosePanel, so a revived player keeps
// it. The defeat is reported before the offer, so a revived match reports again at its next
// decision.
void GameManager::GameLose() {
    if (std::exchange(_isDecided, true)) return;
    ReportResult(false);
    ClearStage();
    if (!GameHelper::EnemyWearsNewHead()) return ShowLosePanel();
    const auto offer = PanelManager::Create<RebornPanel>("UI/Prefabs/RebornPanel", PanelManager::MainCanvas());
    offer->cancelCallback += Bind(this, &GameManager::ShowLosePanel);
    offer->rebornCallback += Bind(this, &GameManager::Reborn);
}

void GameManager::ReportResult(bool isWin) {
    ++RecordUtil::OnLineGameTimes;
    TempDataManager::curUIType = isWin ? UIType::Win : UIType::Lose;
    GameApplication::Instance()->ReportCustomEvent(isWin ? "victory" : "fail",
                                                   {{"enemyLevel", RecordUtil::enemyLevel},
                                                    {"playTime", PlayTime()},
                                                    {"hpLevel", RecordUtil::hpLevel},
                                                    {"goodHitLevel", RecordUtil::goodHitLevel},
                                                    {"criHitLevel", RecordUtil::criHitLevel}});
    AnalysisGameResult(isWin);
}

// The count comes from the save and covers wins and defeats alike, while OnLineGameTimes is raised
// only in memory by ReportResult.
void GameManager::AnalysisGameResult(bool isWin) {
    const int games = Saved::AddTo(ConstValue::Analysis_NumberOfGames, 1);
    GameApplication::Instance()->ReportCustomEvent("fb_mobile_level_achieved", {{"enemyLevel", RecordUtil::enemyLevel},
                                                                                {"playTime", PlayTime()},
                                                                                {"totalNumberOfGame", games},
                                                                                {"isWin", isWin}});
}

// Runs at the decision and again from ReturnHome, so the objects are tested before use and the
// references emptied as their objects go.
void GameManager::ClearStage() {
    EndRally();
    if (powerPanel) powerPanel->HidePanel();
    if (curPerfectBuffItemGo) std::exchange(curPerfectBuffItemGo, nullptr)->Destroy();
    forceGetPerfectItem = false;
    _perfectItemWaitTimes = 0;
    // After a death it flies on with the body, and may come to rest in the court.
    if (ball) std::exchange(ball, nullptr)->Remove();
    // If resetting stayed raised, AwardPoint would start no CheckAndReset after a revive, and the
    // match could no longer be decided by points.
    resetting = _updateGuideRobotServe = _updateEnemyServe = false;
    StopForcePerfectBuff();
    SetLightFocus(false);
}

// The camera looks at the enemy whoever won; only the node it follows differs. GameWin passes the
// player's node, ShowLosePanel the player's root bone.
void GameManager::ShowResultScene(Ref<Node> follow, Role& winner, Role& loser) {
    gamePanel->ShowOut();
    CameraManager::Instance->ChangeMode(CameraMode::Result);
    CameraManager::Instance->SetFollow(follow);
    CameraManager::Instance->SetLookAt(enemy->node());
    winner.node().SetLocalRotation(kNoRotation);
    winner.PlayAnim("Happy");
    // A loser with no hit points left is not animated again; one that still has some plays Sad.
    if (loser.Hp() > 0) loser.PlayAnim("Sad");
}

// Reached directly from GameLose or when the revive offer is declined. Only here does the defeat
// become final and the streak end.
void GameManager::ShowLosePanel() {
    RecordUtil::ResetContinuesMatchWinTimes();
    RecordUtil::CaculateEnemyProperty();
    ShowResultScene(player->rootBoneTrans, *enemy, *player);
    StartRoutine(OpenResultScreen<LosePanel>("UI/Prefabs/LosePanel", "FailBgm"));
}

void GameManager::Reborn() {
    // While this is set, AwardPoint starts no routine and GameWin and GameLose return at once, so
    // the revived match could never end.
    _isDecided = false;
    TempDataManager::Reset();
    gamePanel->node().SetActive(true);
    gamePanel->RestoreScore();
    // After a defeat by points it is still hidden from the last score show.
    gamePanel->ccsuspend->SetActive(true);
    CameraManager::Instance->ChangeMode(CameraMode::Game);

    // Both roles are reset before the HUD shows their health, and the serve comes last, when
    // everything is back in place.
    ResetPlayer(true);
    player->RefreshProperty();
    player->PlayAnim("Idle");
    player->ChangeRacketSkin(RecordUtil::curRacketSkinId);
    ResetEnemy(false);
    gamePanel->UpdatePlayerHp(false);
    gamePanel->UpdateEnemyHp(false);
    gamePanel->UpdatePlayerSkillBtn();
    PlayerServe();
}

void GameManager::PauseLogic(bool isPause) {
    GameSpeed::SetPaused(isPause);
}

// Takes the match down, opens the home screen and puts the player's figure on it, then covers the
// change with the loading panel. What follows on the home screen waits for that panel's animation
// event.
void GameManager::ReturnHome(bool fromPause) {
    // A match left from the pause menu does not count toward the interstitial, and neither does
    // the tutorial.
    if (!fromPause && RecordUtil::IsGuideCompleted()) {
        TempDataManager::ResetHomeADStatus();
        ++TempDataManager::finishGameTimes;
    }
    ClearStage();
    // A CheckAndReset or a result screen that is still waiting would otherwise wake up after the
    // enemy and the gamePanel are gone. It must come before PresentNewHead is started.
    StopRoutines();

    if (enemy) {
        GameApplication::Instance()->ReportCustomEvent("background02", "enemyLevel", enemy->Level());
        // The follower lets go of the enemy before its node is destroyed.
        enemyPosFollowerGo->Get<TargetPosFollower>()->followTarget = nullptr;
        // It lasts until the end of the frame, and must not play on.
        enemy->ResetUpdateStatus();
        enemy->node().SetActive(false);
    }
    DestroyAndForget(enemy);
    DestroyAndForget(gamePanel);
    // Only forgotten here. ClearStage and CheckAndReset test it and skip an empty one.
    powerPanel = nullptr;

    CameraManager::Instance->ChangeMode(CameraMode::Home);
    const Ref<HomePanel> home = OpenHome();
    TopPanel::Instance->Show(true);
    TopPanel::Instance->ccCombatPanel_CombatPanel->RefreshPowerInfo(false);
    GameHelper::CheckShowSignPanel();

    // Unlike the enemy, the player's node is kept and reused as the figure on the home screen. The
    // kinematic body and the disabled collider keep physics from moving it off
    // _playerHomeStandPos.
    Node& figure = player->node();
    player->ResetUpdateStatus();
    figure.Get<RigidBody>()->SetKinematic(true);
    figure.Get<CapsuleCollider>()->SetEnabled(false);
    figure.SetLocalRotation(kNoRotation);
    figure.SetPosition(_playerHomeStandPos);
    player->PlayAnim("Idle");
    player->ChangeRacketSkin(RecordUtil::curRacketSkinId);

    Node& loading = PanelManager::Create<LoadingPanel>("UI/Prefabs/LoadingPanel", PanelManager::MainCanvas())->node();
    loading.Get<AnimationEventCallback>()->onAnimationEventCallback += Bind(this, [this, home] {
        // Taking the flag lowers it, so a head is presented once. In that case the advert check
        // waits for the end of PresentNewHead instead of running here.
        if (std::exchange(TempDataManager::hasNewHeadUnlock, false)) {
            StartRoutine(PresentNewHead(home));
        } else if (home) {
            CheckShowInterAD();
        }
        if (!RecordUtil::IsGuideCompleted()) GuideManager::Instance->OnReturnHome();
    });
    loading.Destroy(kLoadingScreenLife);
}

// The player can start the next match at any point of this, and the home screen is gone then.
Routine GameManager::PresentNewHead(Ref<HomePanel> home) {
    if (!home) co_return;
    SampleSound2D::PlayEffect("Hshow");
    PanelManager::Create<HeadSkinRewardPanel>("UI/Prefabs/HeadSkinRewardPanel", PanelManager::MainCanvas());

    co_await Seconds{kHeadShowTime};
    if (!home) co_return;
    // Measured once and used twice, as the target of the flight and as the place of the arrival
    // effect.
    const Vec3 button = home->node().ToLocal(home->ccskinTransform->position());
    Effects::Spawn("Hit_delay", home->node());
    Node& sparks = Effects::Spawn("HMove", home->node());
    Tween::MoveLocal(sparks, button, kHeadFlightTime);
    // The flight takes 0.5 seconds and the node lives for 1, so the sparks rest on the button for
    // half a second before the arrival effect takes over.
    sparks.Destroy(kHeadArrivalDelay);

    co_await Seconds{kHeadArrivalDelay};
    if (!home) co_return;
    SampleSound2D::PlayEffect("getH");
    Effects::Spawn("Hit_delay", home->node()).SetLocalPosition(button);
    Tween::PunchScale(home->ccskinTransform, Vec3(0.95f), 0.5f, 5, 1);
    home->ccskin_new->SetActive(true);
    // Comes last so that the advert does not cover the animation. If the home screen goes away
    // earlier, this check is skipped.
    CheckShowInterAD();
}

// After 1 finished match nothing is shown. After exactly 2 the advert comes whatever the clock
// says. From the 3rd on, more than 45 seconds must have passed since lastShowInterADTime: 45 is
// too early, 46 is enough.
void GameManager::CheckShowInterAD() {
    const int finished = TempDataManager::finishGameTimes;
    if (!RecordUtil::IsGuideCompleted() || finished < kMatchOfFirstInterstitial) return;
    const double sinceLast = GameHelper::GetTimeSpanSecondByNow(TempDataManager::lastShowInterADTime);
    if (finished > kMatchOfFirstInterstitial && sinceLast <= kSecondsBetweenInterstitials) return;
    GameHelper::ShowInterAD(
        [] { PanelManager::Create<NoInterADTipPanel>("UI/Prefabs/NoInterADTipPanel", PanelManager::UpCanvas()); });
}

void GameManager::DestroyGuideRobot() {
    DestroyAndForget(guideRobot);
}
