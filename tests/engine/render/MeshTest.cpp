/*
 * Builds meshes from markup and measures them, often by signed volume, which gives away holes,
 * wrongly facing triangles and misplaced parts in a single number. The tests go from single shapes
 * through coarser levels and combined parts to skins that bend with their bones, and end with the
 * materials of the renderers.
 */
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Element.h"
#include "support/EngineTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Right only when the surface is closed and every triangle faces outward.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.levels().front().count; i += 3) {
        // The shift moves the origin off the shape. A hole in a plane through the origin would
        // otherwise go unnoticed, because its triangles would have added nothing to the sum.
        const auto corner = [&](size_t k) { return mesh.vertices()[mesh.indices()[i + k]].position + Vec3(3, 5, 7); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

class MeshTest : public EngineTest {
protected:
    MeshPtr Shapes(const std::string& shapes) {
        return Make("<Node><MeshRenderer>" + shapes + "</MeshRenderer></Node>").Get<MeshRenderer>()->mesh();
    }
};

TEST_F(MeshTest, SolidsAreClosedAndFaceOutward) {
    // The volumes follow from the sizes: a box of 2 rounded by 1 is a ball of radius 1, the torus
    // has a tube of radius 0.5, giving 2 * pi^2 * 2 * 0.25, and the grid holds 3 * 2 * 2 unit
    // boxes.
    const std::pair<std::string, float> solids[] = {
        {R"(<Sphere radius="1 2 0.5"/>)", 4 * kPi / 3},
        {R"(<Sphere radius="1" faceted="true"/>)", 4 * kPi / 3},
        {R"(<Capsule from="1 0 0" to="1 0 2" radius="1"/>)", 2 * kPi + 4 * kPi / 3},
        {R"(<Box size="1 2 3"/>)", 6},
        {R"(<Box size="2" round="1"/>)", 4 * kPi / 3},
        {R"(<Cylinder radius="1" height="2"/>)", 2 * kPi},
        {R"(<Cone radius="1" height="3"/>)", kPi},
        {R"(<Lathe points="0 1, 1 1, 1 0, 0 0"/>)", kPi},
        {R"(<Torus radius="2" thickness="1"/>)", kPi * kPi},
        {R"(<Tube points="0 0 0, 1 0 0, 2 0 0" radius="1"/>)", 2 * kPi + 4 * kPi / 3},
        {R"(<Extrude points="0 0, 0 2, 1 2, 1 1, 2 1, 2 0" depth="2" bevel="0.05"/>)", 6},
        {R"(<Box size="1" position="2 0 0" rotation="10 20 30" mirror="true"/>)", 2},
        {R"(<Grid count="3" step="2 0 0" rows="2" rowStep="0 2 0"><Ring count="2"><Box size="1"/></Ring></Grid>)", 12},
    };
    for (const auto& [shape, volume] : solids) {
        EXPECT_NEAR(VolumeOf(*Shapes(R"(<Group detail="4">)" + shape + "</Group>")), volume, volume * 0.02f) << shape;
    }
}

TEST_F(MeshTest, CoarserLevelsAreLighterAndStayCloseToTheForm) {
    constexpr float kRadius = 0.3f;
    const MeshPtr ball = Shapes(R"(<Sphere radius="0.3" sides="32"/>)");
    ASSERT_GE(ball->levels().size(), 3);
    EXPECT_LT(ball->levels().back().count, ball->levels().front().count / 4);
    for (const Mesh::Level& level : ball->levels()) {
        // Allowing just the error of a level has to pick that very level, which the count
        // confirms.
        const MeshPtr alone = Mesh::Combine(std::array{Mesh::Part{ball}}, level.error);
        ASSERT_EQ(alone->indices().size(), level.count);
        const float radius = std::cbrt(VolumeOf(*alone) * 3 / (4 * kPi));
        EXPECT_NEAR(radius, kRadius, 2 * level.error + 0.003f);
    }
}

TEST_F(MeshTest, TheCoarsestLevelKeepsThinStringsAndTheRingsThatALimbBendsAt) {
    const auto coarsest = [&](const std::string& shape) {
        return Mesh::Combine(std::array{Mesh::Part{Shapes(shape)}}, 1);
    };
    const auto hasMiddle = [](const MeshPtr& mesh) {
        return std::ranges::any_of(mesh->vertices(), [](const MeshVertex& v) { return v.position.y == 0.5f; });
    };
    // The allowed error of 1 dwarfs the radius of 0.02, yet the full volume of about 0.025 must
    // not collapse.
    EXPECT_GT(VolumeOf(*coarsest(R"(<Cylinder radius="0.02" height="20"/>)")), 0.01f);
    // The limb bends between its two bones at y = 0.5, so a ring of vertices has to stay there.
    EXPECT_TRUE(hasMiddle(coarsest(R"(<Capsule bone="Arm Hand" to="0 1 0" radius="0.1"/>)")));
}

TEST_F(MeshTest, MistakesInShapesAreNamed) {
    const std::pair<std::string, std::string> mistakes[] = {
        {R"(<Blob/>)", "Blob"},
        {R"(<Sphere/>)", "radius"},
        {R"(<Sphere radius="1" colour="#FFFFFF"/>)", "colour"},
        {R"(<Lathe points="1 1"/>)", "too few points"},
        {R"(<Ring count="0"/>)", "count"},
        {R"(<Use mesh="Meshes/Nothing"/>)", "Meshes/Nothing"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { Shapes(mistake.first); }, ThrowsMessage<AssetError>(HasSubstr(mistake.second)));
    }
}

TEST_F(MeshTest, CombiningMovesThePartsAndKeepsMirroredOnesOutward) {
    const MeshPtr box = Shapes(R"(<Box size="1"/>)");
    // A negative scale turns triangles inside out. Combine has to reverse them, or the volumes
    // would add up to 1 - 2 instead of 1 + 2.
    const Mesh::Part parts[] = {{box, Compose({4, 0, 0}, kNoRotation, kOne)},
                                {box, Compose(kZero, kNoRotation, {-2, 1, 1})}};
    const MeshPtr both = Mesh::Combine(parts);
    EXPECT_NEAR(VolumeOf(*both), 3, 1e-3);
    EXPECT_THAT(both->boundsMin(), NearVector(Vec3(-1, -0.5f, -0.5f), 1e-5));
    EXPECT_THAT(both->boundsMax(), NearVector(Vec3(4.5f, 0.5f, 0.5f), 1e-5));
}

TEST_F(MeshTest, ASkinBendsAtItsJointsWhereverTheFigureStands) {
    // The bounds expected below are in the figure's own space. Its zero scale has no inverse, so a
    // bake that went through world space could not get back there.
    Node& figure = Make(R"(<Node position="9 0 9" rotation="0 70 0" scale="0">
        <Node name="body"><SkinnedMeshRenderer>
          <Capsule bone="RightArm RightHand" from="1 0 0" to="3 0 0" radius="0.1" mirror="true"/>
        </SkinnedMeshRenderer></Node>
        <Node name="RightArm" position="1 0 0"><Node name="RightHand" position="1 0 0"/></Node>
        <Node name="LeftArm" position="-1 0 0"><Node name="LeftHand" position="-1 0 0"/></Node>
      </Node>)");
    const Ref<SkinnedMeshRenderer> skin = figure.GetBelow<SkinnedMeshRenderer>();
    const MeshPtr rest = skin->Bake();
    // The mirrored capsule follows the left bones. Its tip at x = -3 lies 1 beyond the hand at -2,
    // and the turn swings it up to (-2, 1, 0), which the radius of 0.1 widens to -2.1 and 1.1.
    figure.FindBelow("LeftHand")->SetLocalEuler({0, 0, -90});
    const MeshPtr bent = skin->Bake();

    EXPECT_THAT(rest->boundsMin(), NearVector(Vec3(-3.1f, -0.1f, -0.1f), 0.01));
    EXPECT_THAT(bent->boundsMin(), NearVector(Vec3(-2.1f, -0.1f, -0.1f), 0.01));
    EXPECT_THAT(bent->boundsMax(), NearVector(Vec3(3.1f, 1.1f, 0.1f), 0.01));
}

TEST_F(MeshTest, WritingToAMaterialChangesOneRendererAlone) {
    const auto make = [&] {
        return Make(R"(<Node><MeshRenderer material="Materials/ClothRed"/></Node>)").Get<MeshRenderer>();
    };
    const Ref<MeshRenderer> tinted = make(), other = make();
    // material() gives this renderer a copy of its own, so the write misses the asset that both
    // started from.
    tinted->material().SetColor("_Color", kGray);

    EXPECT_EQ(tinted->sharedMaterial()->GetColor("_Color"), kGray);
    EXPECT_EQ(tinted->sharedMaterial()->GetColor("_Cloth"), other->sharedMaterial()->GetColor("_Cloth"));
    EXPECT_EQ(other->sharedMaterial()->GetColor("_Color"), kWhite);
    EXPECT_EQ(make()->sharedMaterial()->GetColor("_Color"), kWhite);
}

}  // namespace
