/*
 * Keeps a body's pose in line with its node. PhysicsWorld calls FollowMovedNode before it uses the
 * pose and Show to place the node; _shown links the two, as a node that differs from it was moved
 * by other code.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Registry.h"

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    // These three go through setters because a kinematic body must keep zero velocity and spin.
    type.Setter("kinematic", &RigidBody::SetKinematic);
    type.Setter("velocity", &RigidBody::SetVelocity);
    type.Setter("spin", &RigidBody::SetSpin);
    type.Field("useGravity", &RigidBody::useGravity);
    type.Field("lockRotation", &RigidBody::lockRotation);
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == _kinematic) return;
    _kinematic = kinematic;
    _velocity = _spin = kZero;
    StartFromNode();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (_kinematic) return;
    _velocity = velocity;
    StartFromNode();
}

void RigidBody::SetSpin(Vec3 spin) {
    if (!_kinematic) _spin = spin;
}

void RigidBody::OnEnable() {
    StartFromNode();
    PhysicsWorld::Get().Add(*this);
}

void RigidBody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

RigidBody::Pose RigidBody::NodePose() const {
    return {node().position(), node().rotation()};
}

void RigidBody::StartFromNode() {
    _previous = _current = _shown = NodePose();
}

void RigidBody::FollowMovedNode() {
    const Pose pose = NodePose();
    // Position and rotation are compared apart, so code that only turns the node does not disturb
    // its flight.
    if (pose.position != _shown.position) _previous.position = _current.position = pose.position;
    if (pose.rotation != _shown.rotation) _previous.rotation = _current.rotation = pose.rotation;
    _shown = pose;
}

void RigidBody::Show(float share) {
    node().SetPosition(Lerp(_previous.position, _current.position, share));
    if (!lockRotation) node().SetRotation(Slerp(_previous.rotation, _current.rotation, share));
    // Read back from the node, so that rounding there does not pass for a move by code.
    _shown = NodePose();
}
