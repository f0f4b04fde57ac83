/*
 * Starts the caster's skill by its type and carries a volley through to its end. A volley
 * schedules its shots as delayed routines, and each shot picks its route, duration and damage by
 * its place in the order. The player's balls reach the opponent through a distance check, while
 * the opponent's are judged by SkillJudge's rings, through taps or rings that run out. The
 * volley's template is held apart from the current skill, so that a time slow can replace the
 * latter and give it back.
 */
#include "game/skills/SkillManager.h"

#include "engine/motion/Spline.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/util/VexaUtils.h"
#include "game/GameHelper.h"
#include "game/camera/CameraManager.h"
#include "game/effects/Effects.h"
#include "game/match/AreaManager.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/roles/Enemy.h"
#include "game/roles/Player.h"
#include "game/skills/CurveBall.h"
#include "game/skills/SkillJudge.h"
#include "screens/match/GamePanel.h"

namespace {

constexpr float kTimeSlowDollyRange = 30;
// In place of a route's name: "left" or "right", by where the player stands.
constexpr const char* kRouteBySide = "99";

Ref<Spline> FindRoute(std::string name, bool isPlayer) {
    if (name == kRouteBySide) {
        // The sides mirror each other. With the player at x above 0, the player's shot takes
        // "left" and the opponent's takes "right"; at 0 or below, these swap.
        const bool playerOnTheRight = GameManager::Instance->player->node().position().x > 0;
        name = playerOnTheRight == isPlayer ? "left" : "right";
    }
    const Ref<Node> route = VexaUtils::FindObject("SkillRoute", name);
    return route ? route->Get<Spline>() : nullptr;
}

}  // namespace

void SkillManager::CastSkill(bool isPlayer) {
    isPlayerSkill = isPlayer;
    curSkillTem = GameManager::Instance->GetRole(isPlayer)->curSkillTem;
    // With no template both tests are false, and the cast starts nothing.
    if (IsOfType(curSkillTem, SkillType::TimeSlow)) {
        TimeSlowSkill(isPlayer);
    } else if (IsOfType(curSkillTem, SkillType::Hit)) {
        curSkillTem->routeName.empty() ? NormalBallSkill(isPlayer) : CurveBallSkill(isPlayer);
    }
}

void SkillManager::TimeSlowSkill(bool isPlayer) {
    GameManager& match = *GameManager::Instance;
    CameraManager::Instance->dollyFOVRange = kTimeSlowDollyRange;
    CameraManager::Instance->SetFollow(match.player->node());
    match.TimeSlow(FloatList(curSkillTem->duration).at(0));
    match.SetPostEff(true);
    if (isPlayer) match.gamePanel->StartCostSkillEnergy();
    SampleSound2D::PlayEffect("skill03In");
}

void SkillManager::NormalBallSkill(bool isPlayer) {
    Role& caster = *GameManager::Instance->GetRole(isPlayer);
    Ball& ball = GameManager::Instance->CreateBall(isPlayer);
    ball.skillDamgeRatio = StrictFloat(curSkillTem->damage);
    ball.SetPerfectHitTimes(oriPerfectHitTimes + curSkillTem->perfectTimes);
    if (isPlayer) Effects::Spawn("ok", caster.node());
    caster.ServeSkillNormalBall(AreaManager::Instance->GetRandomHitPos(isPlayer, PosSide::Random), isPlayer);
}

void SkillManager::CurveBallSkill(bool isPlayer) {
    GameManager& match = *GameManager::Instance;
    // A time slow cast during the volley overwrites curSkillTem but not this copy, which the later
    // shots, the ring handling and TimeSlowOver go by.
    _volley = curSkillTem;
    _isPlayerVolley = isPlayer;
    // ShootCurveBall takes its shot number from the size of this list, so it has to be empty
    // before the first shot.
    skillBallList.clear();
    curveBallDamageList.clear();
    CameraManager::Instance->Jolt();

    if (isPlayer) {
        match.enemy->SetTargetPos(AreaManager::Instance->GetRandomHitPos(false, PosSide::Random));
        match.enemy->ChooseHitAct();
    } else {
        // The judge has to be in place before the first shot, which creates a ring on it.
        SetPlayerHitJudge();
        match.OnEnemyHitCurveBall();
    }
    for (int i = 0; i < _volley->number; ++i) {
        // With an interval of 0.3 and three balls, the delays are 0, 0.3 and 0.6.
        const float delay = _volley->interval * static_cast<float>(i);
        StartRoutine(GameHelper::DelayToInvokeDo([this, isPlayer] { ShootCurveBall(isPlayer); }, delay));
    }
    SampleSound2D::PlayEffect("skill02_f");
}

void SkillManager::SetPlayerHitJudge() {
    GameManager& match = *GameManager::Instance;
    match.operPanel->SetActive(true);
    _skillJudge = VexaUtils::FindComponent<SkillJudge>(match.player->node(), "SkillJudge");
    _skillJudge->node().SetActive(true);
    _skillJudge->onJudgeOver = Bind(this, &SkillManager::OnRingRanOut);
}

void SkillManager::ShootCurveBall(bool isPlayer) {
    // SkillOver clears the volley, so a shot that comes after it does nothing.
    if (!_volley) return;
    const std::size_t shot = skillBallList.size();
    const auto routes = CommaList(_volley->routeName);
    const Ref<Spline> route = shot < routes.size() ? FindRoute(routes[shot], isPlayer) : nullptr;
    if (!route) return;

    GameManager& match = *GameManager::Instance;
    CurveBall& ball = *VexaUtils::Instantiate("Skill/CurveBall")->Get<CurveBall>();
    skillBallList.push_back(ball);
    match.FollowBall(ball.node());
    ball.InitOutLook(_volley->model, _volley->trail);
    // The time is set before CreateJudgeLine below, which works out the ring's speed from it.
    ball.SetRouteTime(FloatList(_volley->duration).at(shot));
    ball.isFinishBall = static_cast<int>(shot) == _volley->number - 1;
    // The finishing ball is left out, so a volley of one ball gets no such trigger.
    if (shot == 0 && !ball.isFinishBall) {
        ball.AddPositionTrigger([&match, isPlayer] { match.OnFirstCurveBallPassNet(isPlayer); }, 0.5f);
    }

    const auto ratios = FloatList(_volley->damage);
    // A ball beyond the end of the list takes the ratio 1. With a base of 40, a ratio of 0.5 gives
    // 20 and a missing one gives 40.
    ball.damage = TruncateToInt((shot < ratios.size() ? ratios[shot] : 1) * static_cast<float>(oriBallDamage));
    curveBallDamageList.push_back(ball.damage);

    if (isPlayer) {
        ball.checkEnemy = true;
        ball.onEnterEnemyRange = [&match, &ball] { match.enemy->TakeSkillCurveBall(ball); };
    } else {
        _skillJudge->CreateJudgeLine(ball);
    }
    ball.InitCurveLine(match.GetRole(isPlayer)->node().position(), match.GetRole(!isPlayer)->node().position(), *route);
}

void SkillManager::PlayerHitCheck() {
    if (!_skillJudge) return;
    const HitResult result = _skillJudge->GetHitResult();
    Log::Info("hitResult：{}", NameOf(result));
    const Ref<CurveBall> ball = _skillJudge->GetBall();
    if (!ball) return;

    Player& player = *GameManager::Instance->player;
    // An early tap costs only the animation: the ring stays in the queue, and a later tap can
    // still take the same ball.
    if (result == HitResult::EarlyMiss) return player.PlayHitAnim();
    // The ball was fetched above because this removes the front ring, after which GetBall would
    // give the next one.
    _skillJudge->DestroyJudgeLine(0);
    player.HitSkillCurveBall(*ball, AreaManager::Instance->GetRandomHitPos(true, PosSide::Random), result, true);
    // The finishing ball's ring can have run out before this one's turn came.
    if (_volley && !HasBallsToCome()) TakeSkillFail(true);
}

void SkillManager::OnRingRanOut(CurveBall& ball) {
    Player& player = *GameManager::Instance->player;
    // When Suffer returns true, neither the miss effect nor the failure below follows.
    if (_volley->forceDamage && player.Suffer(ball.damage, _volley, true)) return;
    Effects::SpawnGrade("miss", player.node());
    // The ring that ran out has already left the count, so 0 means that no other ring is
    // shrinking. A volley without canMiss fails at its first lost ring.
    if (!_volley->canMiss || _skillJudge->GetJudgeLineCount() == 0) TakeSkillFail(true);
}

bool SkillManager::HasBallsToCome() const {
    // The second test covers the pause between shots. With two of three balls shot and both rings
    // gone, 2 < 3 still reports one to come.
    return _skillJudge->GetJudgeLineCount() > 0 || std::ssize(skillBallList) < _volley->number;
}

void SkillManager::SkillOver() {
    curSkillTem = _volley = nullptr;
    StopRoutines();
    if (_skillJudge) {
        _skillJudge->BreakJudge();
        _skillJudge->node().SetActive(false);
    }
    // The list is emptied before the loop, which works on the old contents.
    for (const auto& ball : std::exchange(skillBallList, {})) {
        if (!ball) continue;
        // It lasts until the end of the frame, and must reach nobody by then.
        ball->checkEnemy = false;
        ball->node().SetActive(false);
        ball->node().Destroy();
    }
}

void SkillManager::TimeSlowOver() {
    // Without a volley beneath it the slow was the whole skill, so everything ends. Otherwise the
    // volley and its side become current again.
    if (!_volley) return SkillOver();
    curSkillTem = _volley;
    isPlayerSkill = _isPlayerVolley;
}

void SkillManager::TakeSkillFail(bool isPlayer) {
    GameManager& match = *GameManager::Instance;
    match.EndRally();
    // The side given is the one that was taking the volley, so a failing player loses the point
    // and a failing opponent gives it to the player.
    isPlayer ? match.LosePoint() : match.WinPoint();
}

void SkillManager::TakeSkillSuccess(bool /*isPlayer*/) {
    GameManager::Instance->EndRally();
}
