#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// A solid or a trigger volume that follows its node and takes its scale. Without a RigidBody beside it, it is scenery.
class Collider : public Component {
public:
    struct Shape {
        enum class Kind { Sphere, Capsule, Box };

        Kind kind;
        Vec3 size;  // of the box around it

        bool operator==(const Shape&) const = default;
    };

    static void Describe(TypeBuilder<Collider>& type);

    // In world units, for a node of that scale.
    virtual Shape ShapeAt(Vec3 scale) const = 0;

    Vec3 center = kZero;
    bool trigger = false;
    float bounce = 0;       // the share of its speed that a body gets back; the greater of the two counts
    float friction = 0.6f;  // the two are multiplied

private:
    void OnEnable() override;
    void OnDisable() override;
};
