#pragma once

#include "engine/motion/Ease.h"
#include "engine/motion/VirtualCamera.h"

// Makes the Camera on its node show the live virtual camera. When that changes, the view swings over in game time.
class CameraDirector final : public Component {
public:
    static void Describe(TypeBuilder<CameraDirector>& type);

    bool blending() const { return _blend.has_value(); }

private:
    friend class Engine;

    struct Blend {
        Shot from;
        float duration;
        float elapsed = 0;
        float yawTurn = 0;
    };

    static void StepAll();

    void OnEnable() override;
    void OnDisable() override;

    void Step();
    void SwitchTo(VirtualCamera& camera);
    Shot Blended(const Shot& to);

    float _blendTime = 0.6f;
    Ease _blendEase = Ease::InOutSine;

    Ref<VirtualCamera> _live;
    std::optional<Shot> _shown;  // before any shake
    std::optional<Blend> _blend;
};
