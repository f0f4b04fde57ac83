#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/GameTypes.h"

class TargetGroup;
class VirtualCamera;

// The camera rig: one virtual camera for each mode, of which one is active. In a match it zooms in as the ball comes
// toward the player, and turns toward the opponent.
class CameraManager final : public Component {
public:
    static inline Ref<CameraManager> Instance;

    static void Describe(TypeBuilder<CameraManager>& type);

    float dollyFOVRange = 20;     // degrees by which the view has narrowed when the ball is at the player
    float maxPlayerBallDis = 10;  // where the narrowing begins

    void ChangeMode(CameraMode mode);
    // These all act on the active camera.
    void SetFollow(Ref<Node> target);
    void SetLookAt(Ref<Node> target);
    void CameraShake(float shakeTime, float strength, int vibrato);
    // The shake of a powerful stroke.
    void Jolt() { CameraShake(0.2f, 1, 5); }
    void SetCameraRotation(const Node& target);
    void AdjustGameCameraX();
    void CameraZoomInOut(float zoomScale, float inTime, float outTime);
    void SetTargetGroup(Ref<Node> trans);

private:
    void OnWake() override;
    void OnUpdate() override;

    std::array<Ref<Node>, 9> _cameras;  // by mode
    Ref<TargetGroup> _targetGroup;
    CameraMode _mode = CameraMode::Home;
    Ref<VirtualCamera> _virtualCamera;
    float _initFOV = 0;
};
