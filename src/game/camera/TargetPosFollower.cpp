/*
 * Each frame moves its node toward the target's position at height 0, at once with samePos and
 * otherwise by at most followSpd units a second; without a target it stays put.
 */
#include "game/camera/TargetPosFollower.h"

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"

namespace {

// Within this distance a lagging follower rests.
constexpr float kNearEnough = 0.1f;

}  // namespace

void TargetPosFollower::Describe(TypeBuilder<TargetPosFollower>& type) {
    type.Field("followTarget", &TargetPosFollower::followTarget);
    type.Field("followSpd", &TargetPosFollower::followSpd);
    type.Field("samePos", &TargetPosFollower::samePos);
}

void TargetPosFollower::OnUpdate() {
    if (!followTarget) return;
    // Clears the height: (3, 2, 5) becomes (3, 0, 5).
    const Vec3 goal = followTarget->position() * Vec3(1, 0, 1);
    if (samePos) {
        node().SetPosition(goal);
    } else if (glm::distance(node().position(), goal) > kNearEnough) {
        node().SetPosition(MoveToward(node().position(), goal, followSpd * Time::delta()));
    }
}
