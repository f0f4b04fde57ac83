/*
 * Plays the opponent's side of a rally. While the wait is on, SuperOnUpdate watches the live ball,
 * and once its flight is done answers through Hit, or through HitSkillNormalBall if the skill
 * manager has a current skill. Both first let a cast take the place of the return, then draw a
 * grade from the table row of the level. The chance to take a ball depends on the earlier ones,
 * through fields that NextTakeChance and Hit update together. InitEnemy copies the statistics from
 * RecordUtil, so they must have been drawn by then.
 */
#include "game/roles/Enemy.h"

#include "engine/Engine.h"
#include "framework/util/BriskUtils.h"
#include "game/GameHelper.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/record/GameSetting.h"
#include "game/record/RecordUtil.h"
#include "game/record/TempDataManager.h"
#include "game/skills/SkillManager.h"

namespace {

// The chance to take a Good ball falls to the level's own over this many takes in a row.
constexpr float kTakesToSettle = 10;
// Up to this level, Perfect balls in a row wear the opponent down.
constexpr int kHighestLevelThatTires = 35;
constexpr int kMostTakesInTutorial = 5;
constexpr const char* kTutorialSkillId = "9999";

// The chance to cast, in percent, while more than that share of the hit points is left.
constexpr std::pair<float, int> kCastChances[] = {{0.8f, 5}, {0.5f, 25}, {0.4f, 35}, {0.25f, 40}, {0.1f, 50}};
// For a tenth of the hit points or less, where no row above matches.
constexpr int kLastCastChance = 90;

// From 0 to 99.
float Roll() {
    return static_cast<float>(Engine::Get().random().Below(0, 100));
}

// The skin ids of the table's first row for that level.
template <class Rows>
std::vector<std::string> SkinIdsAt(int level) {
    for (const Rows& row : Rows::Dic()) {
        if (LevelRange::Parse(row.levelRange).Contains(level)) return CommaList(row.skinIds);
    }
    return {};
}

}  // namespace

void Enemy::InitEnemy(const std::string& id, int level) {
    configId = id;
    SetLevel(level);
    SetMaxHp(RecordUtil::enemyHp);
    // Filled from the maximum, which therefore has to be set first.
    SetHp(MaxHp());
    SetAtk(RecordUtil::enemyAtk);
    SetCri(RecordUtil::enemyCri);
}

void Enemy::ChooseRandomHeadSkin(bool isChooseNew) {
    const RecordUtil::IdList& won = RecordUtil::unlockedHeadSkinIds;
    const auto ids = SkinIdsAt<HeadDropTemplate>(Level());
    const auto fresh = std::ranges::find_if(ids, [&](const std::string& id) { return !RecordUtil::Contains(won, id); });
    std::string id = isChooseNew && fresh != ids.end() ? *fresh : BriskUtils::RandomList(won);
    // The save may name a head that the table does not have.
    if (!HeadSkinTemplate::Dic().contains(id)) id.clear();
    TempDataManager::enemyUseHeadSkinId = id;
    ChangeHeadSkin(id);
}

void Enemy::ChooseRandomRacket() {
    ChangeRacketSkin(BriskUtils::RandomList(SkinIdsAt<RacketChooseTemplate>(Level())));
}

void Enemy::SuperOnUpdate() {
    const Ref<Ball> ball = GameManager::Instance->ball;
    // A cast of its own holds the ball, and is waited for.
    if (!_updateCheckBall || lockAnimPlay || !ball || ball->GetFlyPercent() < 1) return;
    // Ended before the answer, so that one ball is not answered again on the next update.
    // StartCheckBall begins the next wait.
    ResetHitCheck();
    SkillManager::Instance()->curSkillTem ? HitSkillNormalBall() : Hit();
}

void Enemy::ServeBall(Vec3 pos) {
    const GuideStatus lesson = RecordUtil::guideStatus;
    ResetHitCheck();
    // Until the hitting lessons are over the grade is fixed, not drawn: Perfect for the `CriHit`
    // lesson, Good for the others.
    if (lesson >= GuideStatus::HitGuideEnd) return HitBall(pos, DrawGrade(), false);
    HitBall(pos, lesson == GuideStatus::CriHit ? HitResult::Perfect : HitResult::Good, false);
}

void Enemy::Hit() {
    // Comes before the chance is asked for, so a cast leaves the run of takes and the adaptive
    // chances as they were.
    if (CheckCastHitSkill()) return;
    const HitResult incoming = GameManager::Instance->ball->GetHitResult();
    const float chance = NextTakeChance(incoming);
    GameManager::Instance->CheckStopSkillTimeSlow();
    if (Roll() > chance) {
        // Ends the run, so the next Good ball starts again from the high first chance.
        _takeBallTimes = 0;
        return HitBall(_hitTargetPos, HitResult::Miss, false);
    }
    ++_takeBallTimes;
    // Set only after NextTakeChance has compared this ball with the one taken before it. A miss
    // leaves the old grade in place.
    _beforeBallResult = incoming;
    HitBall(_hitTargetPos, DrawGrade(), false);
}

float Enemy::NextTakeChance(HitResult incoming) {
    const GameSetting& setting = GameSetting::Instance();
    const float normal = 100 - GameHelper::GetEnemyPropertyTem(Level()).miss;
    float fixed = -1;

    if (incoming == HitResult::Good) {
        const float first = setting.enemyFirstTakeGoodProb;
        if (_takeBallTimes == 0) _beforeTakeGoodProb = first;
        if (_beforeTakeGoodProb > normal) {
            // Falls in a straight line with the takes, which count balls of every grade. With a
            // first chance of 95 and a normal one of 75, five takes give 95 - 20 * 5 / 10 = 85.
            // Once the remembered value is no longer above normal, the normal chance serves until
            // a new run begins.
            fixed = _beforeTakeGoodProb =
                first - (first - normal) * static_cast<float>(_takeBallTimes) / kTakesToSettle;
        }
    } else if (incoming == HitResult::Perfect && Level() <= kHighestLevelThatTires) {
        if (_beforeBallResult != HitResult::Perfect) {
            fixed = normal * setting.enemyTakePerfectReduceRatio;
        } else if (_beforeTakePerfectProb) {
            // The remembered value is itself reduced, so the reductions compound: at a ratio of
            // 0.9, 80 becomes 72 and then 64.8.
            fixed = *_beforeTakePerfectProb *= setting.enemyTakePerfectReduceRatio;
        } else {
            _beforeTakePerfectProb = normal;
        }
    }

    const bool givesUp = !RecordUtil::IsGuideCompleted() && _takeBallTimes >= kMostTakesInTutorial;
    // The tutorial's limit outranks the adaptive chance, which outranks the normal one. The
    // initial -1 in `fixed` means that no adaptive chance applies.
    const float chance = givesUp ? 0 : fixed > 0 ? fixed : normal;
    Log::Info("normalTakeProb:{} _beforeTakeGoodProb:{} _beforeBallResult:{} _takeBallTimes:{} fixedTakeProb:{}",
              normal, _beforeTakeGoodProb, NameOf(_beforeBallResult), _takeBallTimes, fixed);
    Log::Info("chooseProb:{}", chance);
    return chance;
}

void Enemy::HitSkillNormalBall() {
    // The hit points are checked first, so that a beaten opponent does not begin a cast either.
    if (Hp() <= 0 || CheckCastHitSkill()) return;
    ResetHitCheck();
    HitBall(_hitTargetPos, DrawSkillGrade(), false);
}

// Answers the ball it is given, not the live one, and no cast can take the place of this return.
void Enemy::TakeSkillCurveBall(SkillBall& ball) {
    if (Hp() <= 0) return;
    ResetHitCheck();
    HitSkillCurveBall(ball, _hitTargetPos, DrawSkillGrade(), false);
}

HitResult Enemy::DrawGrade() const {
    return GameHelper::GetEnemyPropertyTem(Level()).perfect > Roll() ? HitResult::Perfect : HitResult::Good;
}

// The two rolls are separate, so the perfect chance applies only to balls not missed. With 20 for
// a miss and 50 for perfect, 20 in 100 are missed, 40 are Perfect and 40 Good.
HitResult Enemy::DrawSkillGrade() const {
    const EnemyPropertyTemplate& row = GameHelper::GetEnemyPropertyTem(Level());
    if (row.missSkill > Roll()) return HitResult::Miss;
    return row.perfectSkill > Roll() ? HitResult::Perfect : HitResult::Good;
}

bool Enemy::CheckCastHitSkill() {
    // This lesson needs its cast at once, so neither the energy nor the draw is asked about.
    if (RecordUtil::guideStatus == GuideStatus::SkillGuideStart) {
        curSkillTem = &SkillTemplate::Dic().at(kTutorialSkillId);
        PlaySkillAnim();
    } else if (!CastWhenReady(SkillType::Hit)) {
        return false;
    }
    // The cast stands in for the return, so the wait for the ball ends here too.
    ResetHitCheck();
    return true;
}

void Enemy::CheckCastTimeSlowSkill() {
    CastWhenReady(SkillType::TimeSlow);
}

bool Enemy::CastWhenReady(SkillType type) {
    // The draw comes last and is made only with the right type of skill and full energy. If it
    // fails the energy stays full, and the next call draws again.
    if (!IsOfType(curSkillTem, type) || SkillEnergy() < kFullEnergy || !ShouldCastSkill()) return false;
    SetSkillEnergy(0);
    PlaySkillAnim();
    return true;
}

bool Enemy::ShouldCastSkill() const {
    if (GameSetting::Instance().enemyForcePlayerSkill) return true;
    // The first row that matches wins, so the shares must stay in falling order. With 30 of 100
    // hit points, 0.25 is the first share exceeded, which gives 40.
    const auto band = std::ranges::find_if(kCastChances, [&](const auto& each) {
        return static_cast<float>(Hp()) > each.first * static_cast<float>(MaxHp());
    });
    return (band == std::end(kCastChances) ? kLastCastChance : band->second) > BriskUtils::RandomInt(0, 100);
}
