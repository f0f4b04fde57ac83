/*
 * Moves rigid bodies through Bullet and tells listeners what met. Step brings the proxies in line
 * with nodes, colliders and bodies, runs one or more substeps, reads poses and speeds back, shows
 * them on the nodes and only then reports the meetings gathered on the way. The lasting state is
 * in RigidBody: Bullet's objects are given its pose and speed again at each step. Between steps,
 * Interpolate moves the nodes alone.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"

namespace {

// Near other colliders a fixed step is cut up until no body moves further than this share of its thickness at once, so
// that it can skip nothing in its way.
constexpr float kLongestStride = 0.35f;
// Caps the cost of one step; a body fast enough to need more pieces takes longer strides than
// kLongestStride.
constexpr int kMostSubsteps = 32;
// Keeps a node scaled to zero from giving a shape without thickness, and CountSubsteps from
// dividing by zero.
constexpr float kSmallestSize = 0.01f;
// Free bodies all have this mass, so neither of two that collide outweighs the other.
constexpr float kMass = 1;
constexpr int kPoolSize = 256;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}

// Bullet's constructor takes w last, while Quat takes it first.
Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& shape) {
    const Vec3 half = glm::max(shape.size, kSmallestSize) / 2.0f;
    if (shape.kind == Collider::Shape::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(half));
    if (shape.kind == Collider::Shape::Kind::Sphere) return std::make_unique<btSphereShape>(half.x);
    // Bullet's capsule height leaves out the caps: a size of (1, 2, 1) gives a radius of 0.5 and a
    // middle part 1 long.
    return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return info;
}

template <class T>
bool Contains(const std::vector<T>& list, const T& wanted) {
    return std::ranges::find(list, wanted) != list.end();
}

// Tells the listeners beside `own` that it has met `other`. Any of them may add components or switch nodes off.
void Tell(Collider& own, const Contact& contact) {
    const Node& node = own.node();
    // Goes by index and reads the size anew, since a listener that adds components may move the
    // list's storage.
    for (std::size_t i = 0; i < node.components().size(); ++i) {
        Component& component = *node.components()[i];
        auto* listener = dynamic_cast<CollisionListener*>(&component);
        // Asked just before each call, because an earlier listener may have switched this one off.
        if (!listener || !component.running()) continue;
        RunGuarded([&] {
            if (own.trigger || contact.other.trigger) {
                listener->OnTriggerEnter(contact.other);
            } else {
                listener->OnContact(contact);
            }
        });
    }
}

}  // namespace

// One collider as Bullet knows it.
struct PhysicsWorld::Proxy {
    // What Bullet cannot change in an object that is in its world.
    struct Build {
        Collider::Shape shape;
        bool hasBody, isFree, isTrigger;

        // SyncProxies compares the wanted build with the present one, and a difference means a new
        // object.
        bool operator==(const Build&) const = default;
    };

    // Takes what Bullet hands back, a broadphase client pointer or a manifold's body, and finds
    // the proxy through the user pointer that Rebuild has set.
    static const Proxy& Of(const void* object) {
        return *static_cast<const Proxy*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
    }

    void Rebuild(btDiscreteDynamicsWorld& world, const Build& wanted, const btTransform& place) {
        // The old object must leave the world before its shape is replaced, as it points to that
        // shape.
        if (object) world.removeRigidBody(object.get());
        build = wanted;
        shape = MakeShape(build.shape);
        btVector3 inertia(0, 0, 0);
        if (build.isFree) shape->calculateLocalInertia(kMass, inertia);
        // A mass of 0 makes the object static for Bullet, which suits scenery and kinematic
        // bodies: contacts do not push them.
        object = std::make_unique<btRigidBody>(build.isFree ? kMass : 0, nullptr, shape.get(), inertia);
        // This and the build must be set before addRigidBody, which can already ask the overlap
        // filter about the new object.
        object->setUserPointer(this);
        // Braking a body that is only about to touch would take speed out of its bounce.
        object->setContactProcessingThreshold(0);
        object->setWorldTransform(place);
        if (build.isTrigger) {
            object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        world.addRigidBody(object.get());
        // Must follow addRigidBody, which puts a massless object to sleep. Bullet skips a pair
        // when both are asleep, so a kinematic body would miss a trigger in scenery.
        if (build.hasBody) object->forceActivationState(DISABLE_DEACTIVATION);
    }

    // A box around all that it can touch within the time.
    btDbvtVolume Reach(Vec3 gravity, float seconds) const {
        btVector3 min, max;
        object->getAabb(min, max);
        btDbvtVolume box = btDbvtVolume::FromMM(min, max);
        if (!build.isFree) return box;
        // Stretches the box only towards where the body is heading.
        box.SignedExpand(object->getLinearVelocity() * seconds);
        // The fall adds half of gravity times the time squared: at 9.81 and 0.02 seconds, about
        // 0.002 downwards.
        box.SignedExpand(ToBullet(gravity * (seconds * seconds / 2)));
        return box;
    }

    Collider* collider = nullptr;
    RigidBody* body = nullptr;  // found anew at each step
    // Kept for ReadBack, which takes it off the object's place to get back to the node's.
    Vec3 center = kZero;        // scaled
    Build build{};
    // Declared before the object that points to it, and so destroyed after it.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> object;
};

// Bullet's world with the parts it is built from. It is also the broadphase's filter, so the pair
// cache holds a pointer to it.
struct PhysicsWorld::Simulation : btOverlapFilterCallback {
    Simulation() {
        // The general convex test gives a small ball on a wide ground a slightly tilted normal.
        boxSphere.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
        // Stops Bullet's debug warning about pairs of static objects, which is what a kinematic
        // body and a trigger are to it.
        dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() |
                                      btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
        // The overlap filter is asked only when a pair comes up, so what may change later, the
        // bodies and the ignored pairs, is checked here each time.
        dispatcher.setNearCallback([](btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                      const btDispatcherInfo& info) {
            if (Get().MayMeet(Proxy::Of(pair.m_pProxy0->m_clientObject), Proxy::Of(pair.m_pProxy1->m_clientObject))) {
                btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
            }
        });
        // Bullet keeps this callback globally, not per world. A ball with a bounce of 0.8 on
        // ground with 0 gets 0.8, where Bullet's own product would give 0.
        gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
            return std::max(a->getRestitution(), b->getRestitution());
        };
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
        // Substep adds gravity itself, so Bullet must add none.
        world.setGravity({0, 0, 0});
        // Bullet now refreshes only the boxes of active objects; SyncProxies sees to scenery that
        // has moved.
        world.setForceUpdateAllAabbs(false);
        // Overlaps are undone by moving bodies apart, which adds nothing to a bounce.
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    }

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const Proxy::Build &a = Proxy::Of(first->m_clientObject).build, &b = Proxy::Of(second->m_clientObject).build;
        // Scenery never pairs with scenery, trigger or not. A kinematic body pairs with another
        // object that is not free only if one of the two is a trigger. The answer holds while both
        // are in the world, since a changed build means a new object.
        return a.isFree || b.isFree || ((a.hasBody || b.hasBody) && (a.isTrigger || b.isTrigger));
    }

    // The world comes last because it uses the members above it, and so it is destroyed first.
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Defined here because destroying the unique pointers needs Simulation and Proxy to be complete
// types.
PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

void PhysicsWorld::Add(Collider& collider) {
    if (!_simulation) _simulation = std::make_unique<Simulation>();
    // The Bullet object follows in SyncProxies, once the node's place and the body beside it are
    // known.
    _proxies.emplace_back(std::make_unique<Proxy>())->collider = &collider;
}

void PhysicsWorld::Remove(Collider& collider) {
    const auto found = std::ranges::find(_proxies, &collider, &Proxy::collider);
    if (found == _proxies.end()) return;
    // A collider that was removed before its first step has no object yet.
    if ((*found)->object) _simulation->world.removeRigidBody((*found)->object.get());
    _proxies.erase(found);
    // Forgetting the touch lets the pair meet anew if the collider is enabled again. Meetings
    // still to be reported stay, as ReportMeetings checks them itself.
    std::erase_if(_touching, [&](const Pair& pair) { return pair.a.Get() == &collider || pair.b.Get() == &collider; });
    if (_proxies.empty()) _simulation.reset();
}

void PhysicsWorld::Add(RigidBody& body) {
    _bodies.push_back(&body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    std::erase(_bodies, &body);
}

void PhysicsWorld::IgnorePair(Collider& a, Collider& b) {
    // A pair that has lost a collider can match nothing any more, so it is cleared out when the
    // next one comes.
    std::erase_if(_ignored, [](const Pair& pair) { return !pair.a || !pair.b; });
    _ignored.push_back({a, b});
    // Entering the world anew drops the contacts that the two already have.
    for (const auto& proxy : _proxies) {
        // Taking out one of the two is enough, as their contacts go with it. SyncProxies builds it
        // again at the next step.
        if (proxy->collider != &a || !proxy->object) continue;
        _simulation->world.removeRigidBody(proxy->object.get());
        proxy->object.reset();
    }
}

void PhysicsWorld::Step(float seconds) {
    // Without bodies nothing moves, and scenery has no meetings with itself.
    if (_bodies.empty()) return;
    for (RigidBody* body : _bodies) {
        // Has to run before the pose is copied, so that a node moved by code does not glide from
        // its old place.
        body->FollowMovedNode();
        body->_previous = body->_current;
    }
    SyncProxies();
    if (_simulation) {
        const int substeps = CountSubsteps(seconds);
        for (int i = 0; i < substeps; ++i) Substep(seconds / static_cast<float>(substeps));
    }
    ReadBack(seconds);
    // Listeners should find the nodes where the step left them, not where the last frame showed
    // them.
    Interpolate(1);
    // Comes last because listeners may enable or remove colliders and bodies, which changes the
    // lists walked above.
    ReportMeetings();
}

void PhysicsWorld::Interpolate(float share) {
    for (RigidBody* body : _bodies) {
        if (body->_kinematic) continue;
        // Without this, a node that code has moved since the last call would be pulled back.
        body->FollowMovedNode();
        body->Show(share);
    }
}

RigidBody* PhysicsWorld::BodyOn(const Collider& collider) const {
    const auto found = std::ranges::find(_bodies, &collider.node(), [](RigidBody* body) { return &body->node(); });
    return found == _bodies.end() ? nullptr : *found;
}

bool PhysicsWorld::MayMeet(const Proxy& a, const Proxy& b) const {
    // Two colliders beside the same body do not meet, and neither do two without one, since both
    // have null here.
    return a.body != b.body && !Contains(_ignored, {a.collider, b.collider});
}

void PhysicsWorld::SyncProxies() {
    for (const auto& proxy : _proxies) {
        const Collider& collider = *proxy->collider;
        const Node& node = collider.node();
        RigidBody* body = proxy->body = BodyOn(collider);
        const bool isFree = body && !body->_kinematic;
        const Vec3 scale = node.worldScale();
        // The node of a free body may be shown between two steps, so the body's own pose counts.
        const RigidBody::Pose pose = isFree ? body->_current : RigidBody::Pose{node.position(), node.rotation()};
        proxy->center = collider.center * scale;
        // A center of (1, 0, 0) at scale 2 on a node turned 90 degrees about z puts the object at
        // (0, 2, 0) from the node.
        const btTransform place = ToBullet(pose.position + pose.rotation * proxy->center, pose.rotation);

        // A mirrored node has negative scales, which must not turn into negative sizes.
        const Proxy::Build build{collider.ShapeAt(glm::abs(scale)), body != nullptr, isFree, collider.trigger};
        if (!proxy->object || build != proxy->build) proxy->Rebuild(_simulation->world, build, place);
        btRigidBody& object = *proxy->object;
        object.setRestitution(collider.bounce);
        object.setFriction(collider.friction);
        if (!(place == object.getWorldTransform())) {
            object.setCenterOfMassTransform(place);
            _simulation->world.updateSingleAabb(&object);
        }
        if (!isFree) continue;
        // Code may have set a new speed since the last step, so the body's values replace
        // Bullet's.
        object.setLinearVelocity(ToBullet(body->_velocity));
        object.setAngularFactor(body->lockRotation ? 0 : 1);
        object.setAngularVelocity(ToBullet(body->lockRotation ? kZero : body->_spin * kDegToRad));
    }
}

int PhysicsWorld::CountSubsteps(float seconds) const {
    // Starts at 1, so that a step with only resting bodies still runs once.
    float strides = 1;
    for (const auto& proxy : _proxies) {
        if (!proxy->build.isFree) continue;
        const btDbvtVolume reach = proxy->Reach(gravity, seconds);
        const auto isInReach = [&](const auto& other) {
            return other != proxy && Intersect(reach, other->Reach(gravity, seconds));
        };
        // With nothing in reach there is nothing to skip, so even a fast body needs no extra
        // pieces.
        if (std::ranges::none_of(_proxies, isInReach)) continue;
        const Vec3 size = proxy->build.shape.size;
        const float thickness = std::max(kSmallestSize, std::min({size.x, size.y, size.z}));
        // Speed 20 for 0.02 seconds covers 0.4. A ball 0.2 thick may go 0.07 at once, which makes
        // 5.7 strides and so 6 substeps.
        strides = std::max(strides, glm::length(proxy->body->_velocity) * seconds / (thickness * kLongestStride));
    }
    return std::min(TruncateToInt(std::ceil(strides)), kMostSubsteps);
}

void PhysicsWorld::Substep(float seconds) {
    // Half of gravity's pull before the move and half after it keeps a free flight exactly on its parabola.
    const auto pullHalf = [&] {
        for (const auto& proxy : _proxies) {
            if (!proxy->build.isFree || !proxy->body->useGravity) continue;
            proxy->object->setLinearVelocity(proxy->object->getLinearVelocity() + ToBullet(gravity * (seconds / 2)));
        }
    };
    // From rest at a gravity of -10 over 0.1 seconds, the move runs at -0.5 and covers -0.05, just
    // as the parabola does; the speed ends at -1.
    pullHalf();
    // With 0 inner steps allowed, Bullet takes the whole time as a single step instead of cutting
    // it to its own rate.
    _simulation->world.stepSimulation(seconds, 0);
    pullHalf();
    // Looked for after each piece, since a short bounce can begin and end within one step.
    FindMeetings();
}

void PhysicsWorld::ReadBack(float seconds) {
    for (RigidBody* body : _bodies) {
        if (body->_kinematic) continue;
        RigidBody::Pose& pose = body->_current;
        const auto found = std::ranges::find(_proxies, body, &Proxy::body);
        if (found != _proxies.end()) {
            const btRigidBody& object = *(*found)->object;
            pose.rotation = FromBullet(object.getOrientation());
            // Undoes the shift by the center that SyncProxies made.
            pose.position = FromBullet(object.getCenterOfMassPosition()) - pose.rotation * (*found)->center;
            body->_velocity = FromBullet(object.getLinearVelocity());
            body->_spin = FromBullet(object.getAngularVelocity()) * kRadToDeg;
            continue;
        }
        // With no collider, nothing is ever in its way.
        const Vec3 gain = body->useGravity ? gravity * seconds : kZero;
        // Half the gain gives the mean speed over the step, so the path is the same parabola as in
        // Substep.
        pose.position += (body->_velocity + gain / 2.0f) * seconds;
        body->_velocity += gain;
        // A zero spin has no axis to normalise.
        if (body->_spin != kZero) {
            pose.rotation = AroundAxis(glm::length(body->_spin) * seconds, Normalized(body->_spin)) * pose.rotation;
        }
    }
}

void PhysicsWorld::FindMeetings() {
    // The list is built anew each time, so a pair that has parted is dropped and can meet again.
    _stillTouching.clear();
    for (int i = 0; i < _simulation->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_simulation->dispatcher.getManifoldByIndexInternal(i);
        const Pair pair{Proxy::Of(manifold.getBody0()).collider, Proxy::Of(manifold.getBody1()).collider};
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            // Bullet also lists points that are merely close: enough to keep a touch going, but not to begin one.
            const btManifoldPoint& point = manifold.getContactPoint(k);
            if (!Contains(_touching, pair)) {
                if (point.getDistance() > 0) continue;
                _meetings.push_back({pair, FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB)});
            }
            // One point is enough to keep the pair, so the rest of the manifold is passed over.
            _stillTouching.push_back(pair);
            break;
        }
    }
    _touching.swap(_stillTouching);
}

void PhysicsWorld::ReportMeetings() {
    // Takes the whole list out before a listener runs, which leaves _meetings empty for the next
    // step.
    for (const auto& [pair, point, normal] : std::exchange(_meetings, {})) {
        // A listener told earlier in this loop may have destroyed or disabled either collider.
        if (!pair.a || !pair.b || !pair.a->running() || !pair.b->running()) continue;
        Tell(*pair.a, {*pair.b, point, normal});
        // The normal runs from b to a, so it is turned round for b, to whom a is the other.
        Tell(*pair.b, {*pair.a, point, -normal});
    }
}
