#pragma once

#include <array>

#include "engine/core/DateTime.h"
#include "framework/ui/EffectWidget.h"

class Animator;

// The screen between matches: it starts one, sells stat levels, holds the settings and leads to the other screens. A
// fresh one is made at each arrival home.
class HomePanel final : public EffectWidget {
public:
    static void Describe(TypeBuilder<HomePanel>& type);

    void InitUI();
    // The levels, costs and markers of the upgrade rows.
    void RefreshPropertyShow();

    // A head that was won flies to the skin button, and lights its badge.
    Child<> ccskin{this, "skin"};
    Child<> ccskin_new{this, "skin_new"};

private:
    struct Upgrade;

    // What the screen remembers of an upgrade row.
    struct UpgradeState {
        int cost = 0;
        DateTime lastClickTime;
    };

    void SuperOnAwake() override;
    void SuperOnStart() override;

    void OnStartGameClick();
    void OnSkinClick();
    void OnRankClick();
    void OnShopClick() {}
    void OnSignInBtnClick();
    void OnNoAdBtnClick();
    void OnCompetitionClick();

    void OnSettingClick();
    void OnSettingShockClick();
    void OnSettingVoiceClick();
    void OnSettingSoundClick();

    // --- The upgrade rows (HomePanelUpgrades.cpp)

    void OnAtkLevelUpClick();
    void OnHpLevelUpClick();
    void OnCriLevelUpClick();
    void OnLevelUpClick(const Upgrade& upgrade);
    void OfferLevels(const Upgrade& upgrade);
    void OfferStrength(int cost);
    ED_Void LevelUpReward(const Upgrade& upgrade, int levelUpNum);
    // An advert's result may come when `home` has gone: the levels are granted all the same.
    static void LevelUpSuccess(Ref<HomePanel> home, const Upgrade& upgrade, int levelUpNum);
    static bool CheckIsContinueClick(DateTime lastClickTime);
    static void LevelUpAnalysis();

    bool _settingOpen = false;
    std::array<UpgradeState, 3> _upgrades;  // by PropertyType

    Child<Animator> ccSetting_Animator{this, "Setting"};
};
