/*
 * Wires the home screen's buttons to handlers that start a match, open other panels or flip
 * settings. Waking records this panel as the open one and binds the clicks, InitUI sets the music,
 * the upgrade rows and the skin badge, and the start step draws the settings icons. The upgrade
 * handlers bound here are defined in HomePanelUpgrades.cpp and share sOpen and the stored costs.
 * The skin screen hides this panel and brings it back through a callback, while starting a match
 * destroys it.
 */
#include "screens/home/HomePanel.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/PanelManager.h"
#include "framework/ui/UGUIAtlas.h"
#include "framework/util/VexaUtils.h"
#include "game/GameHelper.h"
#include "game/camera/CameraManager.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "game/record/TempDataManager.h"
#include "game/startup/GameApplication.h"
#include "screens/home/NoInterADPanel.h"
#include "screens/home/SignInPanel.h"
#include "screens/home/SkinPanel.h"
#include "screens/home/TopPanel.h"
#include "tournament/CompetitionHomePanel.h"

namespace {

constexpr float kRowPressScale = 0.98f;

// A switch of the settings drawer.
struct Switch {
    const char* icon;
    const char* spriteWhileOn;
    const char* spriteWhileOff;
    bool (*isOff)();
    void (*setOff)(bool);

    void Show(const Component& home) const {
        Child<Image>(&home, icon)
            ->SetSprite(UGUIAtlas::GetSprite(AtlasType::Set, isOff() ? spriteWhileOff : spriteWhileOn));
    }

    // Writes the inverse first and then lets Show read it back, so the icon follows the stored
    // setting and not a copy of it.
    void Toggle(const Component& home) const {
        setOff(!isOff());
        Show(home);
    }
};

// The names of the vibration's sprites run the other way round from the others.
constexpr Switch kVibration{"shock_ico", "shockClose", "shockOpen", VexaUtils::IsOpenVibrateEffect,
                            VexaUtils::SetIsOpenVibrateEffect};
// The "voice" nodes belong to the music and the "Sound" nodes to the effects. Their IsOpen
// functions fill the isOff slot, so a true from them shows the Close sprite.
constexpr Switch kMusic{"voice_ico", "voiceOpen", "voiceClose", VexaUtils::IsOpenMusicEffect,
                        VexaUtils::SetIsOpenMusicEffect};
constexpr Switch kSound{"Sound_ico", "SoundOpen", "SoundClose", VexaUtils::IsOpenSoundEffect,
                        VexaUtils::SetIsOpenSoundEffect};

void TiltWhenPressed(CustomButton& button) {
    button.NeedClickRotate = true;
    button.NeedClickScale = false;
}

}  // namespace

void HomePanel::Describe(TypeBuilder<HomePanel>& type) {
    type.Receiver("OnCompetitionClick", &HomePanel::OnCompetitionClick);
}

void HomePanel::SuperOnAwake() {
    // The latest panel to wake replaces an earlier one here, so a late advert result refreshes the
    // screen now in use.
    sOpen = this;
    const auto on = [this](const char* name, void (HomePanel::*handler)()) -> CustomButton& {
        return CustomButton::On(*Child<>(this, name), Bind(this, handler));
    };
    on("StartBtn", &HomePanel::OnStartGameClick).NeedClickScale = false;
    on("Atk", &HomePanel::OnAtkLevelUpClick).ClickScale = kRowPressScale;
    on("Hp", &HomePanel::OnHpLevelUpClick).ClickScale = kRowPressScale;
    on("Cri", &HomePanel::OnCriLevelUpClick).ClickScale = kRowPressScale;
    on("skin", &HomePanel::OnSkinClick);
    Node& ranking = on("Ranking_but", &HomePanel::OnRankClick).node();
    on("shop", &HomePanel::OnShopClick);
    if (Engine::Get().outside().platform == Platform::Android) ranking.SetActive(false);
    on("set_bg", &HomePanel::OnSettingClick);
    TiltWhenPressed(on("shock", &HomePanel::OnSettingShockClick));
    TiltWhenPressed(on("Sound", &HomePanel::OnSettingSoundClick));
    TiltWhenPressed(on("voice", &HomePanel::OnSettingVoiceClick));
    TiltWhenPressed(on("NoAds_but", &HomePanel::OnNoAdBtnClick));
    on("Sign_but", &HomePanel::OnSignInBtnClick);
}

void HomePanel::InitUI() {
    TempDataManager::curUIType = UIType::Home;
    SampleSound2D::PlayBackground("HomeBgm", 0);
    // Besides drawing the rows, this stores the costs that the upgrade clicks charge, which are 0
    // until it has run.
    RefreshPropertyShow();
    // A head that has only just been won lights the badge when it has flown there.
    ccskin_new->SetActive(!TempDataManager::hasNewHeadUnlock && !RecordUtil::shopAnimUnlockHeadSkinIds.empty());
}

void HomePanel::SuperOnStart() {
    for (const Switch& setting : {kVibration, kMusic, kSound}) setting.Show(*this);
}

void HomePanel::OnStartGameClick() {
    if (!GameApplication::Instance()->enableScreenTouch || !RecordUtil::IsGuideCompleted()) return;
    // From here the panel is on its way out, so the match is started through the singleton and no
    // member is used.
    DirectDestroy();
    GameManager::Instance->NormalMatch();
}

void HomePanel::OnSkinClick() {
    ccskin_new->SetActive(false);
    TopPanel::Instance->ccexp->SetActive(false);
    CameraManager::Instance->ChangeMode(CameraMode::Skin);
    // Hidden, not destroyed, so that the close callback can show the same panel again.
    // LevelUpSuccess tests this active state and skips its effects on a hidden panel.
    node().SetActive(false);

    const auto shop = PanelManager::Create<SkinPanel>("UI/Prefabs/SkinPanel", PanelManager::MainCanvas());
    // Apart from the badge, this reverses the switches made on the way in; a new one above needs
    // its counterpart here.
    shop->closeCb = Bind(this, [this, shop] {
        node().SetActive(true);
        TopPanel::Instance->ccexp->SetActive(true);
        CameraManager::Instance->ChangeMode(CameraMode::Home);
        shop->node().Get<Animator>()->Play("SkinPanel_out");
        TopPanel::Instance->node().Get<Animator>()->Play("TopPanel_in");
    });
}

void HomePanel::OnRankClick() {
    Log::Info("show leaderboard");
    GameApplication::Instance()->ShowLeaderboard();
}

void HomePanel::OnSignInBtnClick() {
    SignInPanel::Open();
}

void HomePanel::OnNoAdBtnClick() {
    // NoInterADPanel uses the same limit for its progress bar, so it is not opened from here once
    // the bar would be full.
    if (TempDataManager::watchNoInterRewardADTimes >= TempDataManager::kAdvertsForFreeDay) {
        return GameHelper::ShowTipsByKey("@1081");
    }
    PanelManager::Create<NoInterADPanel>("UI/Prefabs/NoInterADPanel", PanelManager::MainCanvas());
}

void HomePanel::OnCompetitionClick() {
    PanelManager::Create<CompetitionHomePanel>("UI/Prefabs/Competition/CompetitionHomePanel",
                                               PanelManager::MainCanvas())
        ->InitUI();
}

void HomePanel::OnSettingClick() {
    // Flipped before the animation is chosen, so the first click, which finds false, plays
    // "set_in".
    _settingOpen = !_settingOpen;
    ccSetting_Animator->Play(_settingOpen ? "set_in" : "set_out");
}

void HomePanel::OnSettingShockClick() {
    kVibration.Toggle(*this);
}

void HomePanel::OnSettingVoiceClick() {
    kMusic.Toggle(*this);
}

void HomePanel::OnSettingSoundClick() {
    kSound.Toggle(*this);
}
