/*
 * Builds small scenes from XML text or prefabs, advances them by set times or frames, and measures
 * what the effect components produce. The fixture starts without a match, so nodes, ghosts and
 * draw batches come from what a test makes itself. Many expectations are counts at a moment, so
 * changing a step's length or the order of steps changes the numbers that follow.
 */
#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/effects/GhostEffect.h"
#include "game/effects/GhostItem.h"
#include "game/effects/GhostShadow.h"
#include "game/effects/HealthBar.h"
#include "game/effects/StarLineDrawer.h"
#include "game/roles/RacketDestruction.h"
#include "harness/GameTest.h"

namespace {

class EffectComponentsTest : public GameTest {
protected:
    EffectComponentsTest() { StartEmpty(); }

    static Node& Make(const std::string& xml) { return Template::Parse(xml, "Test")->Instantiate(); }
    // With one skinned mesh and one rigid one.
    static Node& MakeFigure(const std::string& component) {
        return Make("<Node>" + component + R"(
            <Node name="body"><SkinnedMeshRenderer><Sphere bone="Spine" radius="1"/></SkinnedMeshRenderer></Node>
            <Node name="Spine"/>
            <Node name="racket" position="1 0 0"><MeshRenderer><Sphere radius="0.2"/></MeshRenderer></Node></Node>)");
    }
    static std::vector<Ref<GhostItem>> Ghosts() { return Scene::Get().FindAll<GhostItem>(); }
};

TEST_F(EffectComponentsTest, AfterImagesComeInBurstsFadeAndAreUsedAgain) {
    Node& figure = MakeFigure(R"(<GhostEffect EffectMaterial="Materials/Ghost"/>)");
    GhostEffect& effect = *figure.Get<GhostEffect>();
    game().Step();
    effect.IsRunning = true;
    game().Step();
    // One ghost is made for each mesh, the skinned one and the rigid one, so a burst over this
    // figure adds two.
    ASSERT_EQ(Ghosts().size(), 2u);
    EXPECT_EQ(Ghosts()[1]->node().position(), kRight);

    MeshRenderer& image = *Ghosts()[0]->node().Get<MeshRenderer>();
    // A weak pointer watches the ghost's mesh without keeping it alive, so that the last line of
    // the test can tell whether it was released.
    const std::weak_ptr<const Mesh> baked = image.mesh();
    game().StepSeconds(0.25);
    EXPECT_EQ(image.material().shader().name, "GhostShader");
    EXPECT_NEAR(image.material().GetColor("_MainTexColor").a, 75 / 255.0f, 0.03f);
    game().StepSeconds(0.45);
    // Six ghosts are three bursts of two within about 0.7 seconds.
    EXPECT_EQ(Ghosts().size(), 6u);

    effect.IsRunning = false;
    // Without the racket only the skinned mesh is left, which is why the later burst gives one
    // ghost and not two.
    figure.FindChild("racket")->Destroy();
    game().StepSeconds(1.1);
    EXPECT_TRUE(Ghosts().empty());
    // Counted after the ghosts have gone from view. The same count after the next burst shows that
    // an idle node was taken up again instead of a new one being made.
    const int nodes = game().stats().nodes;
    figure.FindChild("Spine")->SetLocalPosition(kUp);
    effect.Plays();
    EXPECT_EQ(Ghosts().size(), 1u);
    EXPECT_EQ(game().stats().nodes, nodes);
    EXPECT_TRUE(baked.expired());
}

TEST_F(EffectComponentsTest, ARacketBreaksOnceAndItsPiecesVanish) {
    Node& racket = Instantiate("Entities/Prefabs/Racket/Classic");
    const Ref<Node> fragments = racket.Get<RacketDestruction>()->fragGo;
    // The second call must do nothing more, as a racket breaks only once.
    for (int i = 0; i < 2; ++i) racket.Get<RacketDestruction>()->ShowFragEff();
    ASSERT_GT(fragments->childCount(), 2);
    const Vec3 start = fragments->child(1).position();
    // Its timer is still to fire.
    fragments->child(0).Destroy();
    // The racket moves 100 units away at once. Pieces that are still within 5 units of their start
    // have therefore been detached from it.
    racket.SetPosition(kRight * 100.0f);
    game().StepSeconds(0.2);

    EXPECT_EQ(racket.childCount(), 0);
    // The first piece was destroyed above, so child(0) is now the piece whose start was measured
    // as child(1).
    EXPECT_THAT(glm::distance(fragments->child(0).position(), start),
                testing::AllOf(testing::Gt(0.1f), testing::Lt(5)));
    game().StepSeconds(2);
    EXPECT_FALSE(fragments);
}

TEST_F(EffectComponentsTest, AGhostShadowDrawsAFadingImageForEachInterval) {
    Node& figure = MakeFigure(R"(<GhostShadow EffectMaterial="Materials/Glass" Duration="1" Interval="0.25"/>)");
    const Camera& camera = *Make(R"(<Node position="0 0 -10"><Camera/></Node>)").Get<Camera>();
    const auto meshesAfter = [&](double seconds) {
        game().StepSeconds(seconds);
        return Frame::Gather(&camera).scene.batches().size();
    };
    // The batches of the figure alone are the baseline, and each image adds one to it.
    const std::size_t own = meshesAfter(0.1);
    figure.Get<GhostShadow>()->Play();
    EXPECT_EQ(meshesAfter(0.1), own + 1);
    // The counts fit images at 0, 0.25, 0.5 and 0.75 seconds that last one second each. At 0.9 all
    // four are there, at 1.4 only the last two, and at 1.9 none.
    EXPECT_EQ(meshesAfter(0.8), own + 4);
    EXPECT_EQ(meshesAfter(0.5), own + 2);
    EXPECT_EQ(meshesAfter(0.5), own);
}

TEST_F(EffectComponentsTest, StarLinesJoinConsecutiveNumbersOnly) {
    Node& stars = Make(R"(<Node><StarLineDrawer/>
        <Node name="star1"/><Node name="star2" position="3 4 9"/><Node name="star4" position="9 9"/></Node>)");
    stars.Get<StarLineDrawer>()->lineSprite = Template::Parse("<Node><SpriteRenderer/></Node>", "Line");
    game().Step();

    // Three stars and one line make four children. Stars 1 and 2 are joined, but star 4 stays
    // alone because there is no star 3.
    ASSERT_EQ(stars.childCount(), 4);
    const Node& line = stars.child(3);
    EXPECT_EQ(line.position(), Vec3(1.5f, 2, 4.5f));
    // The length ignores z: the stars are 3 and 4 apart, which makes 5, and the sprite is ten
    // times that. The position above does use z, as the midpoint of the two stars.
    EXPECT_EQ(line.Get<SpriteRenderer>()->size, Vec2(7, 50));
    // The line's up axis points from star 2 back to star 1, which is (-3, -4) divided by 5.
    EXPECT_LT(glm::distance(line.rotation() * kUp, Vec3(-0.6f, -0.8f, 0)), 1e-4f);
}

TEST_F(EffectComponentsTest, ARunnerArcsToItsTargetAndStops) {
    Node& runner = Make(R"(<Node><Node name="Goal" position="0 0 10"/><Node name="Runner"><Run target="Goal"/></Node>
        </Node>)")
                       .child(1);
    game().StepSeconds(0.5);
    EXPECT_GT(runner.position().y, 1);
    game().StepSeconds(1);
    const Vec3 end = runner.position();
    EXPECT_LT(glm::distance(end, Vec3(0, 0, 10)), 0.5f);
    game().Step();
    EXPECT_EQ(runner.position(), end);
}

TEST_F(EffectComponentsTest, AHealthBarsSecondFillTrailsByTheFrame) {
    HealthBar& bar = *Make(R"(<Node><HealthBar hpImage="Fill" hpEffectImage="Trail" maxHp="100"/>
        <Node name="Fill"><Image/></Node><Node name="Trail"><Image/></Node></Node>)")
                          .Get<HealthBar>();
    game().Step();
    bar.hp = 50;
    game().Step(20);
    EXPECT_FLOAT_EQ(bar.hpImage->fill(), 0.5f);
    // The trailing fill drops by 0.005 a frame, so 20 frames take it from 1 to 0.9. It needs 100
    // frames to reach 0.5, and after 120 it must have stopped there.
    EXPECT_NEAR(bar.hpEffectImage->fill(), 0.9f, 1e-4f);
    game().Step(100);
    EXPECT_FLOAT_EQ(bar.hpEffectImage->fill(), 0.5f);
}

}  // namespace
