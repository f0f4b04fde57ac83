/*
 * Brings the game up in OnWake: engine settings, sound handlers, login, then the startup scene.
 * After that it watches each frame for the back key and for a failing save store, and reports play
 * time when the game goes to the background. It also owns bullet time, a pair of chained tweens on
 * the global game speed, guarded by one flag so that two never overlap.
 */
#include "game/startup/GameApplication.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/motion/Tween.h"
#include "engine/platform/SaveStore.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scene.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/sound/Sound2DKey2AudioProxy.h"
#include "framework/ui/PanelManager.h"
#include "game/GameHelper.h"
#include "game/match/GameSpeed.h"
#include "game/record/GameSetting.h"
#include "game/record/RecordUtil.h"
#include "game/record/TempDataManager.h"

namespace {

constexpr int kFrameRate = 60;
constexpr const char* kCannotSaveTip = "@1088";
constexpr const char* kEnterTween = "bulletTimeEnter";
constexpr const char* kExitTween = "bulletTimeExit";

}  // namespace

Ref<GameApplication> GameApplication::Instance() {
    return _instance ? _instance : Scene::Get().Create("GameApplication").Add<GameApplication>();
}

void GameApplication::OnWake() {
    Log::Info("Tennis Duel is starting");
    Log::SetEnabled(false);
    // This is set before the login and the scene load, so a call to Instance() from there finds
    // this object and does not create a second.
    _instance = this;
    VexaApplicationImp::OnWake();

    Engine::Get().targetFrameRate = kFrameRate;
    Quality::pixelLightCount = 1;
    Quality::shadows = Quality::Shadows::Hard;
    // The handlers are in place before the scene loads, so its first sounds can already go through
    // them.
    SampleSound2D::OnKey2Audio = &Sound2DKey2AudioProxy::OnKey2Audio;
    SampleSound2D::OnKey2AudioNoParam = &Sound2DKey2AudioProxy::OnKey2AudioNoParam;
    Audio::Preload("Sounds/Effects");

    Login();
    if (!StartupScene.empty()) Scene::Get().Load(StartupScene);
}

void GameApplication::OnUpdate() {
    Engine& engine = Engine::Get();
    if (engine.outside().platform == Platform::Android && engine.input().backKeyPressed()) QuitApp();
    // Once a run, and not in place of another tip: the store keeps trying, and a quit says what it could not keep.
    if (!_toldCannotSave && engine.store().failing() && PanelManager::UpCanvas() && !GameHelper::IsTipShown()) {
        _toldCannotSave = true;
        GameHelper::ShowTipsByKey(kCannotSaveTip);
    }
}

void GameApplication::OnBackground(bool inBackground) {
    const DateTime now = Engine::Get().wallClock();
    if (!inBackground) {
        // The clock restarts at each return, so the TotalGameTime reported below covers the time
        // since the last return, not the sum of earlier stretches.
        RecordUtil::s_start_game_time = now;
        return;
    }
    ReportCustomEvent("background01",
                      {{"UIType", NameOf(TempDataManager::curUIType)},
                       {"TotalGameTime", TruncateToInt((now - RecordUtil::s_start_game_time).totalSeconds())},
                       {"OnLineGameTimes", RecordUtil::OnLineGameTimes}});
    // This is cleared after the report has read it, so the next report counts from 0.
    RecordUtil::OnLineGameTimes = 0;
    if (TempDataManager::curUIType == UIType::Game) {
        ReportCustomEvent("background02", "enemyLevel", RecordUtil::enemyLevel);
    }
}

void GameApplication::BulletTime(float enterTime, float exitTime, ED_Void overCb) {
    BulletTime(enterTime, exitTime, GameSetting::Instance().BulletTimeScale, std::move(overCb));
}

void GameApplication::BulletTime(float enterTime, float exitTime, float timeScale, ED_Void overCb) {
    // The exchange sets the flag and tells whether it was already set, in which case the caller's
    // callback runs at once and the running tweens are left alone.
    if (std::exchange(isBulletTime, true)) return overCb();
    const auto easeTo = [this](float scale, float duration, const char* id) {
        // The tween runs on real time because it changes the game speed itself. The id lets
        // StopBulletTime find it.
        return Tween::To(this, &GameSpeed::scale, &GameSpeed::Set, scale, duration).SetRealTime().SetId(id);
    };
    easeTo(timeScale, enterTime, kEnterTween).OnComplete([=, this] {
        easeTo(1, exitTime, kExitTween).OnComplete([this, overCb] {
            // The flag drops before the callback, so overCb can start another bullet time.
            isBulletTime = false;
            overCb();
        });
    });
}

void GameApplication::StopBulletTime() {
    // Either half may be running, so both ids are killed. Nothing here calls overCb.
    Tween::KillId(kEnterTween);
    Tween::KillId(kExitTween);
    isBulletTime = false;
    GameSpeed::Set(1);
}
