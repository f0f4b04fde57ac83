#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Node;
struct SkillTemplate;

// Spawns the particle effects of "Entities/Prefabs/effect/" by name. Each removes itself when it has played.
namespace Effects {

Node& Spawn(std::string_view name, Node& parent);
Node& Spawn(std::string_view name, Vec3 position);
// The word "Perfect", "good" or "miss" over a figure.
void SpawnGrade(std::string_view name, Node& figure);
// What a skill's ball does to the figure that it hurts; nothing for no skill, or for one without such an effect.
void SpawnSkillHit(const SkillTemplate* skill, Node& figure);

}  // namespace Effects
