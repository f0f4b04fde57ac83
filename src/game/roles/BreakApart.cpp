/*
 * Does all its work in one pass on waking. It finds the mean position of the children, then gives
 * each child a collider and a body, pushes it away from that point and sets a timer for its end.
 * From there physics, tweens and timers carry the pieces on, with no update of its own.
 */
#include "game/roles/BreakApart.h"

#include "engine/Engine.h"
#include "engine/motion/Tween.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Registry.h"
#include "framework/util/TimerManager.h"

namespace {

constexpr float kShrinkTime = 0.5f;
constexpr float kDetachedScale = 0.7f, kVanishedScale = 0.01f;

}  // namespace

void BreakApart::Describe(TypeBuilder<BreakApart>& type) {
    type.Field("speed", &BreakApart::_speed);
    type.Field("spin", &BreakApart::_spin);
    type.Field("pieceRadius", &BreakApart::_pieceRadius);
    type.Field("minLifeTime", &BreakApart::_minLifeTime);
    type.Field("maxLifeTime", &BreakApart::_maxLifeTime);
}

void BreakApart::OnWake() {
    RandomSource& random = Engine::Get().random();
    const auto scatter = [&] { return Vec3{random.Between(-1, 1), random.Between(-1, 1), random.Between(-1, 1)}; };
    Vec3 middle = kZero;
    // Each position is divided before it is added, so the sum is already the mean. Without
    // children the loop does not run, and nothing is divided by zero.
    for (const Node* piece : node().children()) middle += piece->position() / static_cast<float>(node().childCount());

    for (Node* piece : node().children()) {
        auto collider = std::make_unique<SphereCollider>();
        collider->radius = _pieceRadius;
        piece->Attach(std::move(collider));
        RigidBody& body = piece->Add<RigidBody>();
        // A piece level with the middle, without scatter, leaves at the speed of 3 sideways and 3
        // upward, about 4.2 in all.
        body.SetVelocity((Normalized(piece->position() - middle) + scatter() * 0.5f + kUp) * _speed);
        body.SetSpin(scatter() * _spin);

        Tween::Scale(piece, piece->localScale() * kDetachedScale, kShrinkTime);
        // Drawn anew for each piece, so that they do not all vanish together. The defaults give
        // 300 to 500 milliseconds.
        const int lifeMilliseconds = TruncateToInt(random.Between(_minLifeTime, _maxLifeTime) * 1000);
        TimerManager::Instance()->DoOnce(lifeMilliseconds, Bind(piece, [piece] {
                                             Tween::Scale(piece, kVanishedScale, kShrinkTime);
                                             // The delay equals the length of the tween, so the
                                             // piece is removed when it has finished shrinking.
                                             piece->Destroy(kShrinkTime);
                                         }));
    }
}
