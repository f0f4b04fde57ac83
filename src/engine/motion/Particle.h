#pragma once

#include "engine/core/Math.h"

// One live particle, in the space that its system simulates in.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float lifetime;  // seconds, from birth to death
    float age;
    float size;
    float angle;  // degrees, counter-clockwise
    float spin;   // degrees a second
    Color color;

    float remainingLifetime() const { return lifetime - age; }
};
