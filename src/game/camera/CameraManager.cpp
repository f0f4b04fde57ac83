/*
 * Runs a rig of virtual cameras of which one is active at a time. OnWake finds them by name and
 * enters Home; ChangeMode activates one and caches its VirtualCamera and resting field of view,
 * which the zoom, shake, follow and turn methods then use. In Game mode OnUpdate adjusts the view
 * by the ball's distance and turns the camera by the opponent's follower. _virtualCamera is null
 * until the first ChangeMode, so that must come before any call that acts on the active camera.
 */
#include "game/camera/CameraManager.h"

#include "engine/motion/CameraNoise.h"
#include "engine/motion/TargetGroup.h"
#include "engine/motion/Tween.h"
#include "engine/motion/VirtualCamera.h"
#include "engine/render/Quality.h"
#include "engine/scene/Registry.h"
#include "game/GameHelper.h"
#include "game/camera/TargetPosFollower.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/roles/Enemy.h"
#include "game/roles/Player.h"

namespace {

// The child node that holds a mode's camera, and the shadow distance that applies while the mode
// lasts.
struct ModeSetup {
    const char* cameraName;
    float shadowDistance;
};

// In the order of CameraMode.
constexpr ModeSetup kModes[] = {
    {"HomeCamera", 10},
    {"ReloadingCamera", 25},
    {"GameCamera", 40},
    {"PerfectCamera02", 10},
    {"TakeEnemyPerfectCamera01", 10},
    {"TakeEnemyPerfectCamera02", 10},
    {"TakeEnemyPerfectCamera03", 10},
    {"DeadCamera", 10},
    {"ResultCamera", 25},
};

// Degrees to either side.
constexpr float kMostTurn = 20;
constexpr float kSideShiftTime = 0.2f;

}  // namespace

void CameraManager::Describe(TypeBuilder<CameraManager>& type) {
    type.Field("dollyFOVRange", &CameraManager::dollyFOVRange);
    type.Field("maxPlayerBallDis", &CameraManager::maxPlayerBallDis);
}

void CameraManager::OnWake() {
    Instance = this;
    // The same index serves _cameras, kModes and CameraMode, so a new mode needs a row at its own
    // place and a longer array.
    for (std::size_t i = 0; i < _cameras.size(); ++i) _cameras[i] = node().FindBelow(kModes[i].cameraName);
    _targetGroup = node().FindBelow("TargetGroup")->Get<TargetGroup>();
    // Must follow the loop, since ChangeMode touches every camera.
    ChangeMode(CameraMode::Home);
}

void CameraManager::OnUpdate() {
    if (_mode != CameraMode::Game) return;
    const GameManager& match = *GameManager::Instance;
    if (match.ball) {
        const float distance = GroundDistance(match.ball->node().position(), match.player->node().position());
        // With the default fields and a resting view of 60 degrees, a ball 10 or more away leaves
        // 60, one at 5 gives 60 - 0.5 * 20 = 50, and one at the player gives 40.
        _virtualCamera->SetFieldOfView(_initFOV - (1 - Clamp01(distance / maxPlayerBallDis)) * dollyFOVRange);
    }
    // Without a target the follower stands still, and its position would say nothing about the
    // opponent.
    if (match.enemy && match.enemyPosFollowerGo->Get<TargetPosFollower>()->followTarget) {
        SetCameraRotation(*match.enemyPosFollowerGo);
    }
}

void CameraManager::ChangeMode(CameraMode mode) {
    for (const auto& camera : _cameras) camera->SetActive(false);
    // OnUpdate may have left the Game camera narrowed. Its resting view goes back while
    // _virtualCamera still points to it; otherwise the next entry into Game would take the
    // narrowed view as _initFOV and narrow it further. On the first call _mode is Home, so the
    // null pointer is not touched.
    if (_mode == CameraMode::Game) _virtualCamera->SetFieldOfView(_initFOV);

    const auto index = static_cast<std::size_t>(mode);
    _mode = mode;
    Quality::shadowDistance = kModes[index].shadowDistance;
    _virtualCamera = _cameras[index]->Get<VirtualCamera>();
    _cameras[index]->SetActive(true);
    _initFOV = _virtualCamera->fieldOfView();
}

void CameraManager::SetFollow(Ref<Node> target) {
    _virtualCamera->SetFollow(target);
}

void CameraManager::SetLookAt(Ref<Node> target) {
    _virtualCamera->SetLookAt(target);
}

void CameraManager::CameraShake(float shakeTime, float strength, int vibrato) {
    const Ref<CameraNoise> noise = _virtualCamera->node().Get<CameraNoise>();
    if (!noise) return;
    noise->amplitudeGain = strength;
    noise->frequencyGain = static_cast<float>(vibrato);
    // The lambda holds the noise it started, so the shake ends on that camera even if the mode has
    // changed meanwhile.
    StartRoutine(GameHelper::DelayToInvokeDo([noise] { noise->amplitudeGain = noise->frequencyGain = 0; }, shakeTime));
}

void CameraManager::SetCameraRotation(const Node& target) {
    if (_mode != CameraMode::Game) return;
    const Vec3 toPlayer = GameManager::Instance->player->node().position() - target.position();
    Vec3 angles = _virtualCamera->node().localEuler();
    // The angle is that of the line from the target to the player, measured from kForward and held
    // within 20 degrees; taking off 180 turns the view back toward the target. An angle of 30
    // gives 20 - 180 = -160. Tilt and roll stay as they are.
    angles.y = std::clamp(GameHelper::AngleSigned(kForward, toPlayer, kUp), -kMostTurn, kMostTurn) - 180;
    _virtualCamera->node().SetLocalEuler(angles);
}

void CameraManager::AdjustGameCameraX() {
    const Ref<Player> player = GameManager::Instance->player;
    if (_mode != CameraMode::Game || !player) return;
    // Ends a side shift that is still running, so that two tweens do not pull x to different
    // places.
    Tween::KillOwnedBy(_virtualCamera->node());
    // The sign flips: a player at x = 1.5 sends the camera to local x = -1.5.
    Tween::MoveLocal(_virtualCamera->node(), Axis::X, -player->node().position().x, kSideShiftTime);
}

void CameraManager::CameraZoomInOut(float zoomScale, float inTime, float outTime) {
    const auto zoomTo = [&](float degrees, float duration) {
        return Tween::To(*_virtualCamera, &VirtualCamera::fieldOfView, &VirtualCamera::SetFieldOfView, degrees,
                         duration);
    };
    // A scale above 1 narrows the view: 60 degrees with a scale of 2 go to 30 over inTime, then
    // back to 60 over outTime. The scale must not be 0.
    Tween::Sequence(_virtualCamera).Then(zoomTo(_initFOV / zoomScale, inTime)).Then(zoomTo(_initFOV, outTime));
}

void CameraManager::SetTargetGroup(Ref<Node> trans) {
    _targetGroup->SetTarget(1, trans);
}
