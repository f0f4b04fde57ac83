#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/GameTypes.h"

class Ball;
class Enemy;
class GamePanel;
class HitJudge;
class HomePanel;
class Light;
class MatchPanel;
class Player;
class PostVolume;
class PowerPanel;
class Role;

// Runs the game: it opens the home screen or the tutorial, and takes a match from the versus intro through serves,
// rallies and points to its result and home again. The phase of a match follows from the flags here and from which
// of the opponent, the ball and the HUD exist.
class GameManager final : public Component {
public:
    static inline Ref<GameManager> Instance;

    static void Describe(TypeBuilder<GameManager>& type);

    // From the scene
    Ref<Node> operPanel;  // the touch surface
    Ref<Player> player;
    Ref<Node> playerPosFollowerGo, enemyPosFollowerGo, ballPosFollowerGo;
    Ref<Light> worldLight;
    Ref<PostVolume> postProcessVolume;

    // Of the running match
    GameMode gameMode = GameMode::Guide;
    Ref<Enemy> enemy;
    Ref<Role> guideRobot;
    Ref<Ball> ball;
    Ref<GamePanel> gamePanel;
    Ref<PowerPanel> powerPanel;
    bool resetting = false;  // between two points
    Ref<Node> curPerfectBuffItemGo;
    bool forceGetPerfectItem = false;  // the next launch aims at the pickup
    bool inForcePerfectBuff = false;   // every take but a miss is Perfect

    Ref<Role> GetRole(bool isPlayer) const;

    // --- Starting a match (GameManager.cpp)

    // Behind the versus intro.
    void NormalMatch();
    // Makes `enemy`, still undressed, where its template stands.
    void CreateEnemy(const std::string& id, int level);
    void GameStart(GameMode mode);
    void ResetPlayer(bool resetPos);
    void CreateGamePanel();

    // --- Serves and the rally (GameManagerRally.cpp)

    void PlayerServe();
    void EnemyServe();
    // The opponent's serve in the first lessons, straight at the player.
    void GuideRobotServe();
    // A new live ball in the hand of that side.
    Ball& CreateBall(bool isPlayer);
    // Points the ball's ground follower at something else.
    void FollowBall(Node& target);

    // Grades and plays the player's tap.
    void HitCheck();
    Ref<HitJudge> GetHitJudge() const { return _hitJudge; }
    // Also ends the take: the judge, its slow-down and a time slow.
    void HideOperPanel();
    // When there is a HUD.
    void SetCanClickSkill(bool canClick);

    void OnPlayerHitBall(Vec3 targetPos, HitResult result);
    void OnEnemyHitBall(Vec3 targetPos, HitResult result);
    void OnGuideHitBall(Vec3 targetPos, HitResult result);
    // At 50, 90 and 100 % of a flight.
    void OnBallPassNet(bool playerHit, HitResult result);
    void OnBallApproachGround(bool playerHit, HitResult result);
    void OnBallFlyDone(bool playerHit, HitResult result);
    void OnBallTouchGround(bool playerHit, HitResult result);
    void OnEnemyHitCurveBall();
    void OnFirstCurveBallPassNet(bool isPlayer);
    // Forgets the live ball, which the caller destroys. It scores nothing.
    void OnBallDestroy();
    void CourtTriggered(bool /*net*/) {}

    // --- The pickup, the perfect take and slow motion (GameManagerEffects.cpp)

    void StartForcePerfectBuff();
    void SetLightFocus(bool isFocus);
    void EnterPerfectTakeMode();
    void StopPerfectTakeMode();
    // Multiplies a slow-down that is in force already.
    void TimeSlow(float timeScale);
    void CheckStopSkillTimeSlow();
    bool GetInSkillTimeSlow() const { return _inSkillTimeSlow; }
    void SetPostEff(bool isSet);
    // Ends whatever would keep the rally going: a skill, a cast that has not come off yet, and the player's take.
    void EndRally();

    // --- Points, the end of a match and the way home (GameManagerResult.cpp)

    void WinPoint();
    void LosePoint();
    void GameWin();
    void GameLose();
    void PauseLogic(bool isPause);
    void ReturnHome(bool fromPause);
    void DestroyGuideRobot();

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<HomePanel> OpenHome();
    void StartEnemyRandomFit();
    void EndEnemyRandomFit();
    void ResetEnemy(bool resetPos);
    // The side across from the player's.
    PosSide OppositeSide() const;

    void UpdateServes();
    void SetOperPanel(OperPanelType type, JudgeType judgeType);
    void StartTake(HitResult incoming);
    Vec3 GetHitOffset(bool isPlayer) const;
    bool PlayerHasTimeSlow() const;

    void CheckShowForcePerfectBuffItem();
    void UpdateForcePerfectBuff();
    void StopForcePerfectBuff();
    void CheckPerfectTakeDone();

    void AwardPoint(bool toPlayer);
    Routine CheckAndReset(bool wonPoint);
    void ReportResult(bool isWin);
    void AnalysisGameResult(bool isWin);
    void ClearStage();
    void ShowResultScene(Ref<Node> follow, Role& winner, Role& loser);
    void ShowLosePanel();
    void Reborn();
    Routine PresentNewHead(Ref<HomePanel> home);
    void CheckShowInterAD();

    Ref<MatchPanel> _matchPanel;
    Ref<HitJudge> _hitJudge;
    Vec3 _playerHomeStandPos = kZero;
    PosSide _playerBeginSide = PosSide::Left;
    bool _isPlayerServe = false;  // of the last serve
    bool _isDecided = false;      // until the next match or a revive

    bool _updateEnemyServe = false, _updateGuideRobotServe = false;
    float _enemyInServeTime = 0, _guideRobotInServeTime = 0;

    bool _inTimeSlow = false, _inSkillTimeSlow = false, _inPerfectTake = false;
    bool _isLightFocus = false, _hasPostEff = false;
    float _maxLightIntensity = 1.15f;
    float _inForcePerfectBuffTime = 0;  // seconds left
    int _perfectItemWaitTimes = 0;      // launches since the pickup came
};
