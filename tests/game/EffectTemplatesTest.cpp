/*
 * Plays the effect prefabs in an otherwise empty scene. One test spawns each effect in two folders
 * and waits for it to show particles and then remove itself. The other follows the reward
 * particles until just before they expire and measures how near the target they are.
 */
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/ui/AutoDestructParticleSystem.h"
#include "framework/ui/ParticleSystemTarget.h"
#include "harness/GameTest.h"

namespace {

using EffectTemplatesTest = GameTest;

TEST_F(EffectTemplatesTest, EverySpawnedEffectShowsSomethingAndRemovesItself) {
    StartEmpty();
    for (const char* folder : {"Entities/Prefabs/effect", "Skill/Hit"}) {
        const auto paths = Resources::List(folder, ".xml");
        EXPECT_FALSE(paths.empty());
        for (const std::string& path : paths) {
            const Ref<ParticleSystem> effect = AutoDestructParticleSystem::Generate(path, kZero);
            ASSERT_TRUE(effect) << path;
            game().Step(3);
            const auto layers = effect->node().GetAllBelow<ParticleSystem>();
            // An effect may consist of several particle systems, and it is enough that one of them
            // has a particle after three frames.
            EXPECT_TRUE(std::ranges::any_of(layers, [](auto layer) { return !layer->particles().empty(); })) << path;
            // The reference turns false once the effect's node is gone, which must happen within
            // the limit of 4.
            EXPECT_TRUE(game().StepUntil([&] { return !effect; }, 4)) << path;
        }
    }
}

TEST_F(EffectTemplatesTest, RewardsReachTheirTargetBeforeTheyVanish) {
    StartEmpty();
    Node& target = Scene::Get().Create("Counter");
    target.SetPosition({-300, 1500, 0});
    for (const char* name : {"coin", "strength", "HMove"}) {
        Node& reward = Instantiate(std::string("UI/Prefabs/drop/") + name);
        ParticleSystem& system = *reward.Get<ParticleSystem>();
        // Rate, prewarming and target are all set before the reward is activated.
        system.SetRate(3);
        system.SetPrewarm(true);
        reward.Get<ParticleSystemTarget>()->Target = target;
        reward.SetActive(true);

        int arrivals = 0;
        for (int frame = 0; frame < 120; ++frame) {
            game().Step();
            for (const Particle& particle : system.particles()) {
                // A particle with at most a sixtieth of a second left is in its last frame, so
                // this is where it ends its way.
                if (particle.remainingLifetime() > 1.0f / 60) continue;
                EXPECT_LT(glm::distance(particle.position, target.position()), 30) << name;
                ++arrivals;
            }
        }
        EXPECT_GE(arrivals, 3) << name;
    }
}

}  // namespace
