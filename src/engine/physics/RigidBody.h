#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Hands its node to gravity and to the collider beside it. Code may move the node at any time: the body goes on from
// there.
class RigidBody final : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    // A kinematic body stays where its node is put. It stops other bodies and sets off triggers.
    bool kinematic() const { return _kinematic; }
    // A change leaves the body at rest.
    void SetKinematic(bool kinematic);

    Vec3 velocity() const { return _velocity; }
    // The flight starts where the node is now. A kinematic body ignores it.
    void SetVelocity(Vec3 velocity);
    // Degrees a second about the world's axes.
    Vec3 spin() const { return _spin; }
    void SetSpin(Vec3 spin);

    bool useGravity = true;
    bool lockRotation = false;

private:
    friend class PhysicsWorld;

    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;

        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    Pose NodePose() const;
    void StartFromNode();
    void FollowMovedNode();
    void Show(float share);

    bool _kinematic = false;
    Vec3 _velocity = kZero, _spin = kZero;
    Pose _previous, _current;  // after the last two fixed steps
    Pose _shown;               // where the node was left, which tells whether code has moved it
};
