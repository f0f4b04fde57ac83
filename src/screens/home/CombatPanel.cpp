/*
 * Builds a strip of coloured bands from the level table and slides it so that the next opponent's
 * power stands in the middle of the window. Init has to run before RefreshPowerInfo, as it lays
 * out the bands and sets the highest power that the strip can show.
 */
#include "screens/home/CombatPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/motion/Tween.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "framework/config/Tables.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/util/VexaUtils.h"
#include "game/GameHelper.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "game/roles/Player.h"

namespace {

constexpr float kSlideTime = 1;

}  // namespace

void CombatPanel::Describe(TypeBuilder<CombatPanel>& type) {
    type.Field("powerPixelRatio", &CombatPanel::powerPixelRatio);
}

void CombatPanel::Init() {
    if (std::exchange(_initDone, true)) return;

    // The first band also fills the window's left half, so that a power of 0 stands in the middle.
    float leadIn = ccColorMask->size().x / 2;
    for (const CombatLevelTemplate& row : CombatLevelTemplate::Dic()) {
        const Ref<Node> band = VexaUtils::Instantiate("UI/Prefabs/DiffColorImage", ccColorClass);
        band->Get<Image>()->SetColor(GameHelper::HexToColor(row.color));
        const float width = powerPixelRatio * static_cast<float>(row.maxPower - row.minPower);
        // With a ratio of 2, a mask 300 wide and rows 0 to 100 and 100 to 250, the widths are 350
        // and 300: the exchange spends the lead-in on the first band.
        band->SetSize({width + std::exchange(leadIn, 0), band->size().y});
        // The last row's value stays, so the table has to run in rising order of power.
        _maxPower = row.maxPower;
    }
}

void CombatPanel::RefreshPowerInfo(bool isSmooth) {
    // The top bar may still be counting this text up to an older power.
    Tween::KillOwnedBy(*ccCombatText_Text);
    ccCombatText_Text->SetText(std::to_string(GameManager::Instance->player->GetPower()));

    const int enemyPower = std::min(RecordUtil::GetEnemyPower(), _maxPower);
    // A higher power moves the strip left: 120 at a ratio of 2 gives -240.
    const float target = -powerPixelRatio * static_cast<float>(enemyPower);
    const float current = ccColorClass->anchoredPosition().x;
    const auto place = [this](float x) { ccColorClass->SetAnchoredPosition(Vec2(x, 0)); };
    if (isSmooth && current != target) {
        Tween::Value<float>(this, current, target, kSlideTime, place).OnComplete([this, enemyPower] {
            RefreshDiffText(enemyPower);
        });
        SampleSound2D::PlayEffect(target > current ? "AggressivityUp" : "AggressivityReduce");
    } else {
        place(target);
        RefreshDiffText(enemyPower);
    }
}

void CombatPanel::RefreshDiffText(int enemyPower) {
    for (const CombatLevelTemplate& row : CombatLevelTemplate::Dic()) {
        // The lower bound is open and the upper one closed, so 100 falls in a row 0 to 100, not in
        // 100 to 250. A power that fits no row leaves the text as it was.
        if (row.minPower < enemyPower && enemyPower <= row.maxPower) return ccdiffText_Text->SetText(row.desc);
    }
}
