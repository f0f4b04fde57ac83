#pragma once

#include <vector>

#include "engine/scene/Node.h"

// Keeps its node in the middle of its targets, for a virtual camera to follow or look at.
class TargetGroup final : public Component {
public:
    static void Describe(TypeBuilder<TargetGroup>& type);

    const std::vector<Ref<Node>>& targets() const { return _targets; }
    // The list grows to hold the entry. Empty entries and destroyed targets do not count.
    void SetTarget(std::size_t index, Ref<Node> target);

private:
    void OnLateUpdate() override;

    std::vector<Ref<Node>> _targets;
};
