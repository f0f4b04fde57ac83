/*
 * Turns short effect names into template paths and has AutoDestructParticleSystem create them
 * under a parent or at a position. SpawnGrade and SpawnSkillHit then place the result on a figure.
 * The nodes remove themselves, so use a returned reference at once and do not keep it.
 */
#include "game/effects/Effects.h"

#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "framework/config/Tables.h"
#include "framework/ui/AutoDestructParticleSystem.h"

namespace Effects {

namespace {

std::string PathOf(std::string_view name) {
    return "Entities/Prefabs/effect/" + std::string(name);
}

}  // namespace

Node& Spawn(std::string_view name, Node& parent) {
    return AutoDestructParticleSystem::Generate(parent, PathOf(name))->node();
}

Node& Spawn(std::string_view name, Vec3 position) {
    return AutoDestructParticleSystem::Generate(PathOf(name), position)->node();
}

void SpawnGrade(std::string_view name, Node& figure) {
    Node& effect = Spawn(name, figure);
    effect.SetLocalEuler({-90, 0, 0});
    effect.SetLocalPosition(kUp);
}

void SpawnSkillHit(const SkillTemplate* skill, Node& figure) {
    if (!skill || skill->hitEff.empty()) return;
    // Skill effects have their own folder, so PathOf is not used here.
    AutoDestructParticleSystem::Generate(figure, "Skill/Hit/" + skill->hitEff)->node().SetLocalPosition(kUp * 0.5f);
}

}  // namespace Effects
