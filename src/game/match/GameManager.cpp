/*
 * Starts the game and takes a match from its intro to the first serve. Waking loads the saved
 * record and prepares the player, and starting settles what is owed before it opens the tutorial
 * or the home screen. A normal match creates an opponent and a versus panel, then reshuffles the
 * opponent's looks on a timer until the panel's animator reports that the shuffle is done. When
 * the panel's whole animation has ended, the match itself begins: the player is placed, the ball
 * is served and the HUD is made, in that order.
 */
#include "game/match/GameManager.h"

#include "engine/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/PostVolume.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "framework/config/Tables.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/PanelManager.h"
#include "framework/util/VexaUtils.h"
#include "game/GameHelper.h"
#include "game/camera/CameraManager.h"
#include "game/camera/TargetPosFollower.h"
#include "game/effects/Effects.h"
#include "game/match/AreaManager.h"
#include "game/match/MatchAssets.h"
#include "game/record/GameSetting.h"
#include "game/record/RecordUtil.h"
#include "game/record/TempDataManager.h"
#include "game/roles/Enemy.h"
#include "game/roles/Player.h"
#include "game/startup/GameApplication.h"
#include "screens/common/Payout.h"
#include "screens/home/HomePanel.h"
#include "screens/home/SkinDraw.h"
#include "screens/home/TopPanel.h"
#include "screens/match/GamePanel.h"
#include "screens/match/MatchPanel.h"
#include "screens/match/MatchPanelAnimatorControl.h"
#include "screens/match/WinPanel.h"
#include "tutorial/GuideManager.h"

namespace {

// Seconds between two looks of the opponent during the versus intro.
constexpr float kShuffleInterval = 0.1f;
constexpr Vec3 kFacingTheCourt{0, 180, 0};
constexpr Vec3 kBeforeThePanel{0, 0, -1000};

}  // namespace

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Field("operPanel", &GameManager::operPanel);
    type.Field("player", &GameManager::player);
    type.Field("playerPosFollowerGo", &GameManager::playerPosFollowerGo);
    type.Field("enemyPosFollowerGo", &GameManager::enemyPosFollowerGo);
    type.Field("ballPosFollowerGo", &GameManager::ballPosFollowerGo);
    type.Field("worldLight", &GameManager::worldLight);
    type.Field("postProcessVolume", &GameManager::postProcessVolume);
}

void GameManager::OnWake() {
    Instance = this;
    // The skin and the tutorial's status used below come from the record, so loading has to be
    // first.
    RecordUtil::LoadData();
    player->RefreshProperty();
    player->ChangeSkin(RecordUtil::curPlayerSkinId, true);
    // Taken before ResetPlayer can move the player to a serving spot.
    _playerHomeStandPos = player->node().position();
    TempDataManager::InitNoAdData();
    if (!GameSetting::Instance().enableGuide) {
        // Saved as well as set, so the tutorial counts as finished beyond this run.
        RecordUtil::guideStatus = GuideStatus::Finish;
        RecordUtil::SaveGuideStatus();
    }
    // SetLightFocus fades back to this value, so it has to be read before anything dims the light.
    _maxLightIntensity = worldLight->intensity;
    PreloadMatchAssets();
}

void GameManager::OnStart() {
    // What the last run was paid for or won and had not yet granted when it ended
    SkinDraw::GrantUnfinished();
    Payout::PayWhatIsOwed();
    WinPanel::GrantExperience();
    // Comes after the three grants, so that the panel does not go on showing what the player had
    // before them.
    TopPanel::Instance->Refresh();
    // An unfinished tutorial takes the place of both the home screen and the sign panel.
    if (!RecordUtil::IsGuideCompleted()) return GuideManager::Instance->CheckNextGuide();
    OpenHome();
    GameHelper::CheckShowSignPanel();
}

void GameManager::OnUpdate() {
    UpdateServes();
    UpdateForcePerfectBuff();
}

// Null for the opponent when there is none. CreateBall uses the result unchecked, so the opponent
// has to exist before its serve.
Ref<Role> GameManager::GetRole(bool isPlayer) const {
    return isPlayer ? Ref<Role>(player) : Ref<Role>(enemy);
}

Ref<HomePanel> GameManager::OpenHome() {
    const auto home = PanelManager::Create<HomePanel>("UI/Prefabs/HomePanel", PanelManager::MainCanvas());
    home->InitUI();
    return home;
}

void GameManager::NormalMatch() {
    TempDataManager::Reset();
    // The choice is kept in the temporary data, so it is made after the reset and before the
    // opponent is dressed in it.
    TempDataManager::enemySkinId = BriskUtils::RandomList(PlayerSkinTemplate::Lis())->key;
    TopPanel::Instance->Hide(true);
    CreateEnemy("1000", RecordUtil::enemyLevel);
    enemy->ChangeSkin(TempDataManager::enemySkinId, false);

    _matchPanel = PanelManager::Create<MatchPanel>("UI/Prefabs/MatchPanel", PanelManager::MainCanvas());
    // The shuffle must have ended by now through onRandomChangeDone. Its timer uses _matchPanel at
    // each tick, and the panel is destroyed here.
    _matchPanel->onAnimPlayComplete = Bind(this, [this] {
        GameStart(GameMode::Normal);
        _matchPanel->DirectDestroy();
    });
    _matchPanel->node().Get<MatchPanelAnimatorControl>()->onRandomChangeDone =
        Bind(this, &GameManager::EndEnemyRandomFit);
    CallRepeatedly("StartEnemyRandomFit", 0, kShuffleInterval, Bind(this, &GameManager::StartEnemyRandomFit));
}

void GameManager::CreateEnemy(const std::string& id, int level) {
    enemy = VexaUtils::Instantiate("Entities/Prefabs/Enemy")->Get<Enemy>();
    enemy->InitEnemy(id, level);
    // The follower belongs to the scene and not to the opponent, so it has to be pointed at each
    // new one.
    enemyPosFollowerGo->Get<TargetPosFollower>()->followTarget = enemy->node();
}

void GameManager::StartEnemyRandomFit() {
    // False is for a passing look. EndEnemyRandomFit passes true for the head that stays.
    enemy->ChooseRandomHeadSkin(false);
    enemy->ChooseRandomRacket();
    enemy->ChooseRandomSkinColor();
    _matchPanel->RandomEnemyPowerAndName();
    SampleSound2D::PlayEffect("random02");
    Effects::Spawn("change", *_matchPanel->ccai).SetLocalPosition(kBeforeThePanel);
}

void GameManager::EndEnemyRandomFit() {
    // Stops the shuffle before the final head is chosen, or the next tick would replace it.
    CancelCalls();
    enemy->ChooseRandomHeadSkin(true);
    // Overrides the racket that the last tick of the shuffle left, giving the opponent the
    // player's own.
    if (GameSetting::Instance().enemyForcePlayerSkill) enemy->ChangeRacketSkin(RecordUtil::curRacketSkinId);
    _matchPanel->CheckIsNew();
    _matchPanel->ccai_level_Text->SetText(std::to_string(RecordUtil::GetEnemyPower()));
}

// Expects the opponent to have been created. The order matters: ResetPlayer draws the side and
// sets the position from which PlayerServe places the ball.
void GameManager::GameStart(GameMode mode) {
    TempDataManager::curUIType = UIType::Game;
    gameMode = mode;
    _isDecided = false;
    SampleSound2D::PlayBackground(mode == GameMode::Normal ? "BattleBgm" : "CompetitionBgm", 0);
    GameApplication::Instance()->ReportCustomEvent("levelstart", {{"enemyLevel", RecordUtil::enemyLevel},
                                                                  {"mode", NameOf(mode)},
                                                                  {"hpLevel", RecordUtil::hpLevel},
                                                                  {"goodHitLevel", RecordUtil::goodHitLevel},
                                                                  {"criHitLevel", RecordUtil::criHitLevel}});
    RecordUtil::s_start_play_time = Engine::Get().wallClock();

    ResetPlayer(true);
    player->RefreshProperty();
    // Once the wins reach the threshold, the count starts over and a new threshold is drawn
    // between the two settings. With a threshold of 4, the first normal match started after the
    // fourth win does this.
    if (mode == GameMode::Normal && RecordUtil::playRoundWinTimes >= RecordUtil::resultRewardRoundTimes) {
        const GameSetting& setting = GameSetting::Instance();
        RecordUtil::ResetPlayWinRoundTimes();
        RecordUtil::SetResultRewardRoundTimes(
            BriskUtils::RandomInt(setting.resultGetNeedMinNum, setting.resultGetNeedMaxNum));
    }
    // With false this returns at once, so the opponent keeps the place where it was created for
    // the first point.
    ResetEnemy(false);
    PlayerServe();
    CameraManager::Instance->ChangeMode(CameraMode::Game);
    CreateGamePanel();
}

void GameManager::ResetPlayer(bool resetPos) {
    if (resetPos) {
        // This side also decides the opponent's place and where both serves are aimed, so a new
        // point has to draw it before ResetEnemy or a serve reads it.
        _playerBeginSide = Engine::Get().random().Below(0, 2) == 0 ? PosSide::Left : PosSide::Right;
        player->node().SetPosition(AreaManager::Instance->GetRandomServePos(true, _playerBeginSide));
    }
    // Done even when the position is kept, so the player always ends up turned to the court and
    // alive.
    player->node().SetLocalEuler(kFacingTheCourt);
    player->isDead = false;
}

void GameManager::ResetEnemy(bool resetPos) {
    if (!resetPos || !enemy) return;
    enemy->node().SetPosition(AreaManager::Instance->GetRandomServePos(false, OppositeSide()));
    enemy->isDead = false;
}

PosSide GameManager::OppositeSide() const {
    return _playerBeginSide == PosSide::Left ? PosSide::Right : PosSide::Left;
}

void GameManager::CreateGamePanel() {
    gamePanel = PanelManager::Create<GamePanel>("UI/Prefabs/GamePanel", PanelManager::MainCanvas());
    gamePanel->UpdatePlayerHp(false);
    gamePanel->UpdateEnemyHp(false);
    // The button needs both a skill and a finished tutorial. Without them it is hidden and its
    // state is left alone.
    const bool hasSkill = player->curSkillTem && RecordUtil::IsGuideCompleted();
    gamePanel->ccSkillBtn->SetActive(hasSkill);
    if (hasSkill) gamePanel->UpdatePlayerSkillBtn();
}
