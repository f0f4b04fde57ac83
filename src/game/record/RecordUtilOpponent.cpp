// How the next opponent follows the player's form.

#include "engine/Engine.h"
#include "engine/platform/SaveStore.h"
#include "framework/config/Tables.h"
#include "framework/util/BriskUtils.h"
#include "game/GameHelper.h"
#include "game/record/RecordUtil.h"

namespace {

// The level step is applied before the ratios are drawn, because the bounds of a ratio come from
// the table row of the new level.
struct Adaptation {
    int levelChange;
    PropertyFloatType ratios[3];  // for the three statistics, in a shuffled order
};

// By the win streak; the last row stands for all longer ones.
const Adaptation& AdaptationAt(int streak) {
    using enum PropertyFloatType;
    static constexpr Adaptation kRows[] = {
        {-2, {Random, Random, None}},  // after a defeat
        {+1, {Random, Random, None}},  //
        {+1, {Random, Random, None}},  //
        {+3, {None, None, None}},      // the third win in a row
        {+3, {Up, None, None}},        //
        {+3, {Up, Up, None}},          //
        {+3, {Up, Up, Up}},
    };
    // A streak of 9 gives index 6, the last row. A negative streak becomes a huge number in the
    // unsigned cast, so it ends on that row as well and not before the array.
    return kRows[std::min(static_cast<std::size_t>(streak), std::size(kRows) - 1)];
}

}  // namespace

// The shuffle decides which statistic gets which ratio. After four wins the level rises by 3, one
// statistic picked by chance gets the `Up` ratio, and the other two keep the table's values. The
// three results are stored here, since the helper only sets the fields.
void RecordUtil::CaculateEnemyProperty() {
    std::vector types{PropertyType::Hp, PropertyType::Atk, PropertyType::Cri};
    BriskUtils::Reshuffle(types);
    const Adaptation& adaptation = AdaptationAt(continuesMatchWinTimes);
    ChangeEnemyLevel(adaptation.levelChange);
    for (std::size_t i = 0; i < types.size(); ++i) {
        CaculateSingleEnemyProperty(types[i], GetPropertyFloatRatio(adaptation.ratios[i]));
    }
    SaveStore& store = Engine::Get().store();
    store.SetInt("enemyHp", enemyHp);
    store.SetInt("enemyAtk", enemyAtk);
    store.SetInt("enemyCri", enemyCri);
}

void RecordUtil::ChangeEnemyLevel(int level) {
    // The floor holds the level at 1 or above: level 2 after a defeat gives 1, not 0.
    enemyLevel = std::max(1, SaturatingAdd(enemyLevel, level));
    Engine::Get().store().SetInt("enemyLevel", enemyLevel);
}

// The result is a factor, with 1 leaving the table's value as it is. `Up` draws from 1 to the
// row's maximum, `Down` from the row's minimum to 1, and `Random` over the whole range.
float RecordUtil::GetPropertyFloatRatio(PropertyFloatType type) {
    if (type == PropertyFloatType::None) return 1;
    const EnemyPropertyTemplate& row = GameHelper::GetEnemyPropertyTem(enemyLevel);
    return Engine::Get().random().Between(type == PropertyFloatType::Up ? 1 : row.minPropRatio,
                                          type == PropertyFloatType::Down ? 1 : row.maxPropRatio);
}

void RecordUtil::CaculateSingleEnemyProperty(PropertyType type, float floatRatio) {
    const EnemyPropertyTemplate& row = GameHelper::GetEnemyPropertyTem(enemyLevel);
    // Fractions are dropped: 105 at a ratio of 1.1 gives 115.
    const auto scaled = [&](int value) { return TruncateToInt(static_cast<float>(value) * floatRatio); };
    switch (type) {
        case PropertyType::Hp: enemyHp = scaled(row.hp); break;
        case PropertyType::Atk: enemyAtk = scaled(row.atk); break;
        case PropertyType::Cri: enemyCri = scaled(row.cri); break;
    }
}

int RecordUtil::GetEnemyPower() {
    const EnemyPropertyTemplate& row = GameHelper::GetEnemyPropertyTem(enemyLevel);
    const auto sum = static_cast<float>(GameHelper::CombatPower(enemyHp, enemyAtk, enemyCri));
    // Perfect balls raise the sum and misses lower it, both in percent. A sum of 1000 with 20
    // perfect and 10 miss comes to about 1000 * 1.2 * 0.9 = 1080.
    return TruncateToInt((row.perfect * 0.01f + 1) * sum * (1 - row.miss * 0.01f));
}

int RecordUtil::GetEnemyExp() {
    enemyLevel = std::min(enemyLevel, static_cast<int>(EnemyPropertyTemplate::Dic().size()));
    return GameHelper::GetEnemyPropertyTem(enemyLevel).exp;
}
