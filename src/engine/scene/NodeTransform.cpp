/*
 * Places a node relative to its parent from offset, anchors, pivot, rotation and scale. The
 * setters store local values and end in InvalidateMatrix(), which marks the subtree stale;
 * worldMatrix() then rebuilds on demand, refreshing its ancestors first. World-space setters
 * convert into the parent's space and go through the local ones.
 */
#include "engine/scene/Node.h"

Vec3 Node::localPosition() const {
    return _offset + Vec3(AnchorPoint(), 0);
}

void Node::SetLocalPosition(Vec3 position) {
    // Takes off what localPosition() adds, so the position reads back the same until anchors,
    // pivots or the parent's size change.
    SetAnchoredPosition(position - Vec3(AnchorPoint(), 0));
}

void Node::SetLocalRotation(Quat rotation) {
    _rotation = rotation;
    InvalidateMatrix();
}

void Node::SetLocalScale(Vec3 scale) {
    _scale = scale;
    InvalidateMatrix();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Quat Node::rotation() const {
    return _parent ? _parent->rotation() * _rotation : _rotation;
}

void Node::SetRotation(Quat rotation) {
    // World rotation is parent * local, so the parent's inverse has to stand on the left.
    SetLocalRotation(_parent ? Inverse(_parent->rotation()) * rotation : rotation);
}

Vec3 Node::worldScale() const {
    return _parent ? _parent->worldScale() * _scale : _scale;
}

const Mat4& Node::worldMatrix() const {
    if (_matrixIsStale) {
        const Mat4 local = Compose(localPosition(), _rotation, _scale);
        _worldMatrix = _parent ? _parent->worldMatrix() * local : local;
        _matrixIsStale = false;
    }
    return _worldMatrix;
}

// Below a stale node all is stale already, since a matrix is only ever worked out from its parent's.
void Node::InvalidateMatrix() {
    if (std::exchange(_matrixIsStale, true)) return;
    for (Node* child : _children) child->InvalidateMatrix();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    InvalidateMatrix();
}

void Node::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    // Children must go stale too, as their AnchorPoint() subtracts this pivot.
    InvalidateMatrix();
}

void Node::SetAnchoredPosition(Vec3 position) {
    _offset = position;
    InvalidateMatrix();
}

void Node::SetExtraSize(Vec2 size) {
    _extraSize = size;
    InvalidateMatrix();
}

Rect Node::rect() const {
    const Vec2 whole = size();
    // The pivot is the local origin: pivot (0.5, 0.5) and size (100, 40) give corners (-50, -20)
    // and (50, 20).
    return {-_pivot * whole, (1.0f - _pivot) * whole};
}

Vec2 Node::AnchorSpan() const {
    return _parent && _anchorMin != _anchorMax ? (_anchorMax - _anchorMin) * _parent->size() : Vec2(0);
}

Vec2 Node::AnchorPoint() const {
    if (!_parent) return Vec2(0);
    // Measured from the parent's pivot: both anchors at (1, 0.5) in a 200 by 100 parent with pivot
    // (0.5, 0.5) give share (0.5, 0), so the point (100, 0). The node's own pivot counts only
    // where the anchors differ.
    const Vec2 share = _anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot;
    return share == Vec2(0) ? share : share * _parent->size();
}
