/*
 * Fills the versus intro with both sides' power and a random opponent name. It starts with the
 * recorded enemy power, and each step of the shuffle then replaces both the power and the name.
 */
#include "screens/match/MatchPanel.h"

#include "engine/ui/Text.h"
#include "framework/config/Tables.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/AnimationEventCallback.h"
#include "framework/util/BriskUtils.h"
#include "game/GameHelper.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "game/roles/Player.h"

void MatchPanel::SuperOnAwake() {
    // The lambda reads onAnimPlayComplete when the event comes, so its handlers may be added after
    // this panel has awoken.
    node().Get<AnimationEventCallback>()->onAnimationEventCallback += Bind(this, [this] { onAnimPlayComplete(); });
}

void MatchPanel::SuperOnStart() {
    SampleSound2D::PlayEffect("BattleStart");
    ShowEnemy(RecordUtil::GetEnemyPower());
    ccplayer_level_Text->SetText(std::to_string(GameManager::Instance->player->GetPower()));
}

void MatchPanel::RandomEnemyPowerAndName() {
    const int power = RecordUtil::GetEnemyPower();
    // A power of 100 gives bounds of 50 and 200. The saturating sum keeps a very high power from
    // overflowing.
    ShowEnemy(BriskUtils::RandomInt(power / 2, SaturatingAdd(power, power)));
}

void MatchPanel::ShowEnemy(int power) {
    ccai_level_Text->SetText(std::to_string(power));
    cctext_ai_Text->SetText(BriskUtils::RandomList(NameTemplate::Lis())->Namer);
}

void MatchPanel::CheckIsNew() {
    ccnew->SetActive(GameHelper::EnemyWearsNewHead());
}
