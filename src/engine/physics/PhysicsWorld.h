/*
 * Declares the one world that Physics forwards to. Colliders and bodies enter and leave it as they
 * are enabled and disabled, and Step and Interpolate work on those lists. Simulation and Proxy are
 * only named here, which keeps Bullet's headers out of the files that include this one.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"

class Collider;
class RigidBody;

// What stands behind `Physics`: the running bodies and colliders, and their counterparts in Bullet.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void IgnorePair(Collider& a, Collider& b);

    void Step(float seconds);
    void Interpolate(float share);

    Vec3 gravity = Physics::kDefaultGravity;

private:
    struct Simulation;
    struct Proxy;

    struct Pair {
        Ref<Collider> a, b;

        // Order does not count, so a pair is found whichever way round Bullet or a caller names
        // it.
        bool operator==(const Pair& other) const {
            return (a == other.a && b == other.b) || (a == other.b && b == other.a);
        }
    };
    struct Meeting {
        Pair pair;
        Vec3 point;
        Vec3 normal;  // from b to a
    };

    PhysicsWorld();
    ~PhysicsWorld();

    RigidBody* BodyOn(const Collider& collider) const;
    bool MayMeet(const Proxy& a, const Proxy& b) const;
    void SyncProxies();
    int CountSubsteps(float seconds) const;
    void Substep(float seconds);
    void ReadBack(float seconds);
    void FindMeetings();
    void ReportMeetings();

    std::unique_ptr<Simulation> _simulation;  // only while there are colliders
    std::vector<std::unique_ptr<Proxy>> _proxies;
    // Not owned: a body takes itself out in OnDisable.
    std::vector<RigidBody*> _bodies;
    // FindMeetings fills _stillTouching and swaps it with _touching, which reuses the storage of
    // both.
    std::vector<Pair> _ignored, _touching, _stillTouching;
    std::vector<Meeting> _meetings;
};
