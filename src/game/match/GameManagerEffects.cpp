// What runs beside the rally: the pickup with its buff, the staging of a perfect take, and slow motion.

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/Light.h"
#include "engine/render/PostVolume.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/util/BriskUtils.h"
#include "framework/util/VexaUtils.h"
#include "game/GameHelper.h"
#include "game/camera/CameraManager.h"
#include "game/effects/Effects.h"
#include "game/judges/HitJudge.h"
#include "game/match/AreaManager.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/match/GameSpeed.h"
#include "game/record/GameSetting.h"
#include "game/record/RecordUtil.h"
#include "game/record/TempDataManager.h"
#include "game/roles/Enemy.h"
#include "game/roles/Player.h"
#include "game/skills/SkillManager.h"
#include "screens/match/GamePanel.h"

namespace {

constexpr float kFocusedLight = 0.45f;
constexpr float kLightFadeTime = 1;
// The camera's range that SetPostEff puts back when the effect ends.
constexpr float kUsualDollyRange = 20;

// The pickup may come whenever both sides' Perfect hits add up to a multiple of this.
constexpr int kPerfectsForPickup = 10;
// Exchanges, of two launches each, after which a shot is aimed at a pickup that nothing has hit.
constexpr int kFewestExchanges = 3, kMostExchanges = 10;

}  // namespace

// Runs at each launch by the player or the opponent. While a pickup is out it only counts
// launches, and otherwise it may bring one. Once a pickup has been hit, perfectItemShow keeps it
// from doing either.
void GameManager::CheckShowForcePerfectBuffItem() {
    if (TempDataManager::perfectItemShow || !RecordUtil::IsGuideCompleted()) return;

    if (curPerfectBuffItemGo) {
        // The limit is drawn anew at each launch, so the wait varies. A draw of 3 makes it 6
        // launches, and the shot is aimed no earlier than the sixth.
        if (++_perfectItemWaitTimes < 2 * BriskUtils::RandomInt(kFewestExchanges, kMostExchanges)) return;
        forceGetPerfectItem = true;
        // Counting starts over, so a pickup that is still there is aimed at again after a further
        // wait.
        _perfectItemWaitTimes = 0;
        return;
    }

    const int perfects = TempDataManager::playerPerfectTimes + TempDataManager::enemyPerfectTimes;
    // Zero is also a multiple of ten and has to be ruled out. With 6 and 4 Perfects the total is
    // 10 and passes, and it passes again at each launch until another Perfect makes it 11.
    if (perfects == 0 || perfects % kPerfectsForPickup != 0) return;
    const GameSetting& setting = GameSetting::Instance();
    const int chance = GameHelper::CaculateProperty(enemy->Level(), setting.forcePerfectItemShowProb_a,
                                                    setting.forcePerfectItemShowProb_b);
    // A percentage: at 30 the draws from 0 to 29 bring the pickup, and at 0 or below none does.
    if (Engine::Get().random().Below(0, 100) >= chance) return;
    curPerfectBuffItemGo = VexaUtils::Instantiate("Entities/Prefabs/PerfectItem");
    curPerfectBuffItemGo->SetPosition(AreaManager::Instance->GetRandomNetItemPos());
}

void GameManager::StartForcePerfectBuff() {
    if (!curPerfectBuffItemGo) return;
    SampleSound2D::PlayEffect("100%");
    // Withdraws an aimed shot that is still pending, since its target is about to go.
    forceGetPerfectItem = false;
    TempDataManager::perfectItemShow = true;
    Effects::Spawn("get", curPerfectBuffItemGo->position());
    // The position was read for the effect just before this. The member is cleared along with the
    // destruction, so a second contact finds no pickup and returns at the top.
    std::exchange(curPerfectBuffItemGo, nullptr)->Destroy();

    inForcePerfectBuff = true;
    _inForcePerfectBuffTime = GameSetting::Instance().forcePerfectTime;
    player->PlayBuffEff();
    enemy->PlayBuffEff();
}

void GameManager::UpdateForcePerfectBuff() {
    if (inForcePerfectBuff && (_inForcePerfectBuffTime -= Time::delta()) <= 0) StopForcePerfectBuff();
}

void GameManager::StopForcePerfectBuff() {
    inForcePerfectBuff = false;
    player->StopBuffEff();
    // The buff can outlast the opponent, but the player belongs to the scene.
    if (enemy) enemy->StopBuffEff();
}

void GameManager::SetLightFocus(bool isFocus) {
    // Asking for the state already in force does nothing, so repeated calls start no second fade.
    if (std::exchange(_isLightFocus, isFocus) == isFocus) return;
    const auto set = [](Light& light, float intensity) { light.intensity = intensity; };
    Tween::To(*worldLight, &Light::intensity, set, isFocus ? kFocusedLight : _maxLightIntensity, kLightFadeTime);
}

void GameManager::EnterPerfectTakeMode() {
    if (!std::exchange(_inPerfectTake, true)) SetLightFocus(true);
}

void GameManager::StopPerfectTakeMode() {
    // Restores the light only if a perfect take was in force, so a light dimmed for another reason
    // is left to whatever dimmed it.
    if (std::exchange(_inPerfectTake, false)) SetLightFocus(false);
}

void GameManager::OnBallApproachGround(bool playerHit, HitResult result) {
    // Only the opponent's Perfect shots are slowed, and only when the setting allows it.
    if (playerHit || result != HitResult::Perfect || !GameSetting::Instance().perfectTakeSlowTime) return;
    // HideOperPanel makes the judge inactive, and without an open take there is nothing to slow
    // down for.
    if (!ball || !_hitJudge || !_hitJudge->node().activeSelf()) return;
    _inTimeSlow = true;
    SampleSound2D::PlayEffect("slow");
    GameSpeed::Set(ball->GetPerfectTimeScale());
}

void GameManager::CheckPerfectTakeDone() {
    // TimeSlow raises the same flag, so this also returns a skill's slow-down to normal speed.
    // _inSkillTimeSlow is left for CheckStopSkillTimeSlow to clear.
    if (std::exchange(_inTimeSlow, false)) GameSpeed::Set(1);
    StopPerfectTakeMode();
}

void GameManager::TimeSlow(float timeScale) {
    if (timeScale <= 0) return;
    // Reads _inTimeSlow before the next line sets it. A skill of 0.5 during a take slowed to 0.4
    // gives 0.2, and on its own it gives 0.5.
    GameSpeed::Set(_inTimeSlow ? timeScale * GameSpeed::scale() : timeScale);
    _inTimeSlow = _inSkillTimeSlow = true;
    SampleSound2D::PlayEffect("slow");
    SetLightFocus(true);
}

void GameManager::CheckStopSkillTimeSlow() {
    const Ref<SkillManager> skills = SkillManager::Instance();
    // HideOperPanel calls this whatever is running, so any other skill, or none, has to pass
    // through untouched.
    if (!IsOfType(skills->curSkillTem, SkillType::TimeSlow)) return;
    _inSkillTimeSlow = false;
    GameSpeed::Set(1);
    if (gamePanel) gamePanel->StopCostSkillEnergy();
    skills->TimeSlowOver();
    SetLightFocus(false);
    SetPostEff(false);
}

void GameManager::SetPostEff(bool isSet) {
    // Without this check, each call that finds no effect in force would still reset the camera
    // below.
    if (std::exchange(_hasPostEff, isSet) == isSet) return;
    postProcessVolume->weight = isSet ? 1 : 0;
    postProcessVolume->node().SetActive(isSet);
    // Only switching off touches the camera, which goes back to its usual range and to following
    // the player.
    if (isSet) return;
    CameraManager::Instance->dollyFOVRange = kUsualDollyRange;
    CameraManager::Instance->SetFollow(playerPosFollowerGo);
}

void GameManager::EndRally() {
    player->CancelCast();
    if (enemy) enemy->CancelCast();
    // Looks at the running skill to undo a time slow, so it comes before SkillOver ends that
    // skill.
    HideOperPanel();
    SkillManager::Instance()->SkillOver();
}
