#pragma once

#include "engine/core/DateTime.h"
#include "framework/ui/EffectWidget.h"

// The screen between matches: it starts one, sells stat levels, holds the settings and leads to the other screens. A
// fresh one is made at each arrival home.
class HomePanel final : public EffectWidget {
public:
    static void Describe(TypeBuilder<HomePanel>& type);

    void InitUI();
    // The levels, costs and markers of the upgrade rows.
    void RefreshPropertyShow();

    // A head that was won flies to the skin button, and lights its badge.
    Child<> ccskinTransform{this, "skin"};
    Child<> ccskin_new{this, "skin_new"};

private:
    struct Upgrade;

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
    static void AtkLevelUpSuccess(int levelUpNum);
    static void HpLevelUpSuccess(int levelUpNum);
    static void CriLevelUpSuccess(int levelUpNum);
    static void LevelUpSuccess(const Upgrade& upgrade, int levelUpNum);
    static void RefreshOpenScreen();
    static bool CheckIsContinueClick(DateTime lastClickTime);
    static void LevelUpAnalysis();

    // An advert's result may come when the screen that asked for it has gone, or has been followed by another.
    static inline Ref<HomePanel> sOpen;

    bool _settingOpen = false;
    int hpCost = 0, atkCost = 0, criCost = 0;
    DateTime _lastClickAtkLevelBtnTime, _lastClickHpLevelBtnTime, _lastClickCriLevelBtnTime;

    Child<Animator> ccSetting_Animator{this, "Setting"};
};
