/*
 * A routine that turns the node to the target each frame, tilts it upwards and moves it forward,
 * until it has arrived or the target is gone.
 */
#include "game/effects/Run.h"

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"

namespace {

// Degrees
constexpr float kFirstLift = 45, kMostLift = 42;
constexpr float kArrivalDistance = 0.5f;

}  // namespace

void Run::Describe(TypeBuilder<Run>& type) {
    type.Field("target", &Run::target);
    type.Field("speed", &Run::speed);
}

Routine Run::Fly() {
    const float distanceToTarget = glm::distance(node().position(), target->position());
    for (bool move = true; move && target;) {
        const float distance = glm::distance(node().position(), target->position());
        // Stays at 1 if the target moves away, and avoids a division by zero when the flight
        // starts on it.
        const float shareLeft = distance < distanceToTarget ? distance / distanceToTarget : 1;
        node().LookAt(target->position());
        // Half way there the lift is 22.5 degrees.
        node().SetRotation(node().rotation() * AroundAxis(-std::min(kFirstLift * shareLeft, kMostLift), kRight));
        node().SetPosition(node().position() + node().forward() * std::min(speed * Time::delta(), distance));
        // Uses the distance before this frame's step.
        move = distance >= kArrivalDistance;
        co_await NextFrame{};
    }
}
