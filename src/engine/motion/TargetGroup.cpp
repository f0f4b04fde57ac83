/*
 * Averages the positions of the targets that still exist and moves the node there in the late
 * update; when none is left, the node stays where it is.
 */
#include "engine/motion/TargetGroup.h"

#include "engine/scene/Registry.h"

void TargetGroup::Describe(TypeBuilder<TargetGroup>& type) {
    type.Field("targets", &TargetGroup::_targets);
}

void TargetGroup::SetTarget(std::size_t index, Ref<Node> target) {
    if (index >= _targets.size()) _targets.resize(index + 1);
    _targets[index] = target;
}

void TargetGroup::OnLateUpdate() {
    Vec3 sum = kZero;
    float count = 0;
    for (const Ref<Node>& target : _targets) {
        if (!target) continue;
        sum += target->position();
        ++count;
    }
    if (count > 0) node().SetPosition(sum / count);
}
