// The three upgrade rows, and the adverts that stand in when the player cannot pay.

#include <string>

#include "engine/Engine.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "framework/config/Tables.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/PanelManager.h"
#include "game/GameHelper.h"
#include "game/record/GameSetting.h"
#include "game/record/RecordUtil.h"
#include "game/record/TempDataManager.h"
#include "game/startup/GameApplication.h"
#include "screens/home/ADGetTennisPanel.h"
#include "screens/home/ADTennisLevUpPanel.h"
#include "screens/home/HomePanel.h"
#include "screens/home/TopPanel.h"

namespace {

constexpr float kQuickClickTime = 0.8f;
constexpr float kStrengthOfferPercent = 40;
constexpr int kLeastOfferRatio = 2, kMostOfferRatio = 4;  // upgrades that the offered strength pays for
constexpr float kGainFlyTime = 0.6f;
constexpr float kPowerCountDelay = 0.7f, kPowerCountTime = 1;

// The comparison is strict: 40 succeeds on a draw of 39 and fails on 40, and a percent of 0 fails
// even on a draw of 0.
bool Chance(float percent) {
    return percent > static_cast<float>(Engine::Get().random().Below(0, 100));
}

// The second draw is made only when the first fails, so its chance applies to what is left. With
// settings of 20 and 50, four levels come up in 20% of offers, three in half of the other 80%, and
// two in the last 40%.
int DrawOfferedLevels() {
    if (Chance(GameSetting::Instance().ADLevelUpFourProb)) return 4;
    return Chance(GameSetting::Instance().ADLevelUpThreeProb) ? 3 : 2;
}

}  // namespace

// All in which the rows differ.
struct HomePanel::Upgrade {
    enum class Marker { Cost, Advert, None };

    static const Upgrade kHp, kAtk, kCri;

    const char* prefix;  // of the names of the row's nodes
    const char* growthRow;
    const char* advertTag;
    const int& level;
    void (*addLevel)(int);
    bool& hasFreeAdvert;
    float GameSetting::*costStep;
    float GameSetting::*costBase;
    int GameSetting::*powerWeight;
    // The cost and the click time belong to one panel while the rows are shared constants, so a
    // row holds pointers to members and the panel supplies the object.
    int HomePanel::*cost;
    DateTime HomePanel::*lastClickTime;
    void (*levelUpSuccess)(int);

    // Joins prefix and suffix into a node name and looks it up from the home panel: the Atk row
    // with "_ads" gives "Atk_ads".
    template <class T = Node>
    T& Part(const HomePanel& home, const char* suffix) const {
        return *Child<T>(&home, std::string(prefix) + suffix);
    }

    // Sets all three nodes, so exactly one of them is switched on whatever was showing before.
    void ShowMarker(const HomePanel& home, Marker marker) const {
        Part(home, "_Tennis").SetActive(marker == Marker::Cost);
        Part(home, "_ads").SetActive(marker == Marker::Advert);
        Part(home, "_NoTennis").SetActive(marker == Marker::None);
    }

    int Cost() const {
        const GameSetting& setting = GameSetting::Instance();
        return GameHelper::CaculateProperty(level, setting.*costStep, setting.*costBase);
    }

    // Truncates once, after all the factors: a growth of 1.5, 3 levels and a weight of 3 make 13.5
    // and so 13, where truncating before the weight would give 12.
    int PowerGain(int levels) const {
        const float growth = PlayerBaseTemplate::Dic().at(growthRow).value_a * static_cast<float>(levels);
        return TruncateToInt(growth * static_cast<float>(GameSetting::Instance().*powerWeight));
    }
};

const HomePanel::Upgrade HomePanel::Upgrade::kHp{
    .prefix = "Hp",
    .growthRow = "hp",
    .advertTag = "hpLevelUp",
    .level = RecordUtil::hpLevel,
    .addLevel = RecordUtil::AddHpLevel,
    .hasFreeAdvert = TempDataManager::canLevelUpHpByAD,
    .costStep = &GameSetting::hpLevelUpCost_a,
    .costBase = &GameSetting::hpLevelUpCost_b,
    .powerWeight = &GameSetting::HpPower,
    .cost = &HomePanel::hpCost,
    .lastClickTime = &HomePanel::_lastClickHpLevelBtnTime,
    .levelUpSuccess = HpLevelUpSuccess,
};

const HomePanel::Upgrade HomePanel::Upgrade::kAtk{
    .prefix = "Atk",
    .growthRow = "atk",
    .advertTag = "atkLevelUp",
    .level = RecordUtil::goodHitLevel,
    .addLevel = RecordUtil::AddGoodHitLevel,
    .hasFreeAdvert = TempDataManager::canLevelUpAtkByAD,
    .costStep = &GameSetting::atkLevelUpCost_a,
    .costBase = &GameSetting::atkLevelUpCost_b,
    .powerWeight = &GameSetting::AtkPower,
    .cost = &HomePanel::atkCost,
    .lastClickTime = &HomePanel::_lastClickAtkLevelBtnTime,
    .levelUpSuccess = AtkLevelUpSuccess,
};

const HomePanel::Upgrade HomePanel::Upgrade::kCri{
    .prefix = "Cri",
    .growthRow = "cri",
    .advertTag = "criLevelUp",
    .level = RecordUtil::criHitLevel,
    .addLevel = RecordUtil::AddCriHitLevel,
    .hasFreeAdvert = TempDataManager::canLevelUpCriByAD,
    .costStep = &GameSetting::criLevelUpCost_a,
    .costBase = &GameSetting::criLevelUpCost_b,
    .powerWeight = &GameSetting::CriPower,
    .cost = &HomePanel::criCost,
    .lastClickTime = &HomePanel::_lastClickCriLevelBtnTime,
    .levelUpSuccess = CriLevelUpSuccess,
};

void HomePanel::RefreshPropertyShow() {
    using enum Upgrade::Marker;
    for (const Upgrade& upgrade : {Upgrade::kHp, Upgrade::kAtk, Upgrade::kCri}) {
        upgrade.Part<Text>(*this, "Level").SetText("Lv" + std::to_string(upgrade.level));
        // Kept in the panel because OnLevelUpClick charges this stored value, the same one that
        // the row shows.
        const int cost = this->*upgrade.cost = upgrade.Cost();
        if (RecordUtil::strength < cost) {
            upgrade.ShowMarker(*this, upgrade.hasFreeAdvert ? Advert : None);
        } else {
            upgrade.ShowMarker(*this, Cost);
            upgrade.Part<Text>(*this, "Cost").SetText(std::to_string(cost));
        }
    }
}

void HomePanel::OnAtkLevelUpClick() {
    OnLevelUpClick(Upgrade::kAtk);
}

void HomePanel::OnHpLevelUpClick() {
    OnLevelUpClick(Upgrade::kHp);
}

void HomePanel::OnCriLevelUpClick() {
    OnLevelUpClick(Upgrade::kCri);
}

// Tries the ways to a level in turn: paying strength, the row's free advert, an offer of several
// levels after a quick second click, then by chance an offer of strength, or else a tip. Each is
// reached when those before it fail, so a click that pays leaves the free advert unspent.
void HomePanel::OnLevelUpClick(const Upgrade& upgrade) {
    const int cost = this->*upgrade.cost;
    DateTime& lastClickTime = this->*upgrade.lastClickTime;
    if (RecordUtil::CostStrength(cost)) {
        upgrade.levelUpSuccess(1);
    } else if (std::exchange(upgrade.hasFreeAdvert, false)) {
        // The flag is already cleared when the advert is asked for. The callback refers to a
        // static row and a static function, so it can run after this panel has gone.
        GameHelper::ShowRewardAD([&upgrade] { upgrade.levelUpSuccess(1); }, upgrade.advertTag);
    } else if (CheckIsContinueClick(lastClickTime)) {
        OfferLevels(upgrade);
    } else if (Chance(kStrengthOfferPercent)) {
        OfferStrength(cost);
    } else {
        GameHelper::ShowTipsByKey("@1040");
    }
    // Written last, since the check above needs the previous click. Clicks at 10.0 s and 10.5 s
    // are 0.5 s apart, under 0.8, so the second brings the offer of levels if it cannot pay and
    // has no free advert.
    lastClickTime = Engine::Get().wallClock();
}

bool HomePanel::CheckIsContinueClick(DateTime lastClickTime) {
    return GameHelper::GetTimeSpanSecondByNow(lastClickTime) < double{kQuickClickTime};
}

void HomePanel::OfferLevels(const Upgrade& upgrade) {
    const int levels = DrawOfferedLevels();
    // The draw is captured by value, so the number of levels granted is the one behind the numbers
    // shown.
    PanelManager::Create<ADTennisLevUpPanel>("UI/Prefabs/ADTennisLevUpPanel", PanelManager::MainCanvas())
        ->InitUI(upgrade.level, SaturatingAdd(upgrade.level, levels),
                 [&upgrade, levels] { upgrade.levelUpSuccess(levels); });
    upgrade.ShowMarker(*this, Upgrade::Marker::None);
}

void HomePanel::OfferStrength(int cost) {
    const int ratio = BriskUtils::RandomInt(kLeastOfferRatio, kMostOfferRatio);
    // The product is taken in double, so a large cost does not overflow int before the conversion.
    // A cost of 120 at a ratio of 3 offers 360.
    PanelManager::Create<ADGetTennisPanel>("UI/Prefabs/ADGetTennisPanel", PanelManager::MainCanvas())
        ->InitUI(TruncateToInt(static_cast<double>(cost) * ratio), ratio, RefreshOpenScreen);
}

void HomePanel::AtkLevelUpSuccess(int levelUpNum) {
    LevelUpSuccess(Upgrade::kAtk, levelUpNum);
}

void HomePanel::HpLevelUpSuccess(int levelUpNum) {
    LevelUpSuccess(Upgrade::kHp, levelUpNum);
}

void HomePanel::CriLevelUpSuccess(int levelUpNum) {
    LevelUpSuccess(Upgrade::kCri, levelUpNum);
}

// Advert callbacks reach this without a panel, so it takes the screen from sOpen and not from the
// one that was clicked. The level is raised before the refresh, which then draws the new level,
// cost and marker.
void HomePanel::LevelUpSuccess(const Upgrade& upgrade, int levelUpNum) {
    upgrade.addLevel(levelUpNum);
    RefreshOpenScreen();
    TopPanel::Instance->RefreshPlayerPower(true, kPowerCountDelay, kPowerCountTime);
    // With no home screen, or a hidden one, the level still counts; just the flying text and the
    // particles are left out.
    if (sOpen && sOpen->node().active()) {
        GameHelper::FlyText("+" + std::to_string(upgrade.PowerGain(levelUpNum)), upgrade.Part(*sOpen, "but"),
                            *TopPanel::Instance->ccCombatbgTransform, kGainFlyTime);
        upgrade.Part<ParticleSystem>(*sOpen, "_tips").Play();
    }
    SampleSound2D::PlayEffect("Strengthen");
    LevelUpAnalysis();
}

void HomePanel::RefreshOpenScreen() {
    if (sOpen) sOpen->RefreshPropertyShow();
}

void HomePanel::LevelUpAnalysis() {
    GameApplication::Instance()->ReportCustomEvent("Strengthen", {{"hpLevel", RecordUtil::hpLevel},
                                                                  {"goodHitLevel", RecordUtil::goodHitLevel},
                                                                  {"criHitLevel", RecordUtil::criHitLevel}});
}
