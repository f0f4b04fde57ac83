#pragma once

#include <string>

#include "framework/sdk/VexaApplicationImp.h"
#include "framework/util/Delegates.h"

// The first object of the game and the last: it sets the engine up, loads the game's scene, and is the way to adverts,
// analytics, vibration and the rest of the host.
class GameApplication final : public VexaApplicationImp {
public:
    // Empty for none.
    static inline std::string StartupScene = "GameScene";

    // When there is none yet, this makes one, which starts the game.
    static Ref<GameApplication> Instance();

    // Eases into slow motion and out of it again, in real seconds. While one runs, another only calls its `overCb`.
    void BulletTime(float enterTime, float exitTime, ED_Void overCb);
    void BulletTime(float enterTime, float exitTime, float timeScale, ED_Void overCb);
    void StopBulletTime();

    bool enableScreenTouch = true;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnBackground(bool inBackground) override;

    static inline Ref<GameApplication> _instance;
    bool isBulletTime = false;
    bool _toldCannotSave = false;
};
