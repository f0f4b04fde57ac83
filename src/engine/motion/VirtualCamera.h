#pragma once

#include <optional>

#include "engine/scene/Node.h"

// Where a camera stands and what it takes in.
struct Shot {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    float fieldOfView = 0;
    // How far ahead its subject is, when it has one.
    std::optional<float> subjectDistance;
};

// A way of framing the scene, which a CameraDirector shows while it is the one enabled last. It never moves its own
// node: without a follow target it stands where the node is, and without a look-at target it is turned as that is.
class VirtualCamera final : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);
    // The running one that was enabled last.
    static Ref<VirtualCamera> Live();

    Ref<Node> follow() const { return _follow; }
    void SetFollow(Ref<Node> target);
    Ref<Node> lookAt() const { return _lookAt; }
    void SetLookAt(Ref<Node> target);
    // Vertical, in degrees.
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

private:
    friend class CameraDirector;

    void OnEnable() override;
    void OnDisable() override;

    // Forgets where the targets were, so that the next shot does not lag.
    void Snap();
    Shot TakeShot(float seconds);

    Ref<Node> _follow, _lookAt;
    Vec3 _followOffset = kZero, _lookOffset = kZero;
    bool _offsetTurns = false;
    Vec3 _followDamping = kZero, _lookDamping = kZero;
    float _turnDamping = 0, _zoomDamping = 0;
    float _fieldOfView = 60;
    std::optional<float> _blendTime;

    // Where the targets are taken to be: behind them by the damping, and left standing when they are destroyed.
    std::optional<Vec3> _followed, _lookedAt;
    // The node's yaw and the field of view, behind by the damping.
    std::optional<float> _yaw, _shownField;
};
