/*
 * Renders small scenes and compares single pixels with the expected colour. ColorAt projects a
 * world point through the camera, captures the screen afresh and reads the pixel there, so a check
 * sees the changes made just before it. The fixture supplies camera, sun and a white floor, and
 * the tests add cubes, sprites, rings or canvases. Draw and triangle counts from Screen::stats
 * tell what was drawn where the pixels cannot.
 */
#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace {

constexpr Vec3 kRedPixel(1, 0, 0), kGreenPixel(0, 1, 0), kBluePixel(0, 0, 1);

auto Shows(Vec3 color) {
    return NearVector(color, 0.04);
}

// A camera above a white floor, looking straight down with +z at the top of the picture, and the sun at 45 degrees.
class ScenePictureTest : public EngineTest {
protected:
    ScenePictureTest() { Screen::SetSize(180, 320); }

    // The colour on the screen where the camera shows a point of the world.
    Vec3 ColorAt(Vec3 point) {
        const Vec3 place = _camera->WorldToScreen(point);
        const TexturePtr picture = Screen::Capture();
        // Screen places count up from the bottom and picture rows down from the top: y = 0 is row
        // 319 of 320.
        const auto pixel = picture->PixelAt(TruncateToInt(place.x), picture->height() - 1 - TruncateToInt(place.y));
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }

    // The box is centred on its node, so the top of a cube at height 1 is at 1.5, which is where
    // the tests look.
    Node& Cube(const std::string& position, const std::string& color) {
        return Make("<Node position='" + position + "'><MeshRenderer><Box size='1' color='" + color +
                    "'/></MeshRenderer></Node>");
    }

    Node& Patch(const std::string& position, const std::string& attributes) {
        return Make("<Node position='" + position +
                    "' rotation='90 0 0'><SpriteRenderer sprite='Game/circle' size='1' " + attributes + "/></Node>");
    }

    Ref<Camera> _camera = Make(R"(<Node position="0 20 0" rotation="90 0 0"><Camera/></Node>)").Get<Camera>();
    // The light travels towards +x as it falls, so a thing at height 3 casts its shadow 3 to the
    // right. The shade of 0x80 leaves a shadowed white floor at about 0.5.
    Ref<Light> _sun = Make(R"(<Node rotation="45 90 0"><Light shade="#808080"/></Node>)").Get<Light>();
    Node& _floor = Make(R"(<Node><MeshRenderer castShadows="false" receiveShadows="true" material="Materials/Scenery">
                             <Quad size="12"/></MeshRenderer></Node>)");
};

TEST_F(ScenePictureTest, ThingsAppearWhereTheCameraProjectsThem) {
    Cube("3 1 4", "#FF0000");
    const Vec3 place = _camera->WorldToViewport({3, 1.5f, 4});
    EXPECT_GT(place.x, 0.5f);
    EXPECT_GT(place.y, 0.5f);
    EXPECT_THAT(_camera->ViewportToWorld(place), NearVector(Vec3(3, 1.5f, 4), 1e-3));
    // The camera looks down from height 20, so height 21 is behind it.
    EXPECT_LT(_camera->WorldToViewport({0, 21, 0}).z, 0);
    for (const auto edges : {Quality::Edges::Multisampled, Quality::Edges::Filtered}) {
        Quality::edges = edges;
        EXPECT_THAT(ColorAt({3, 1.5f, 4}), Shows(kRedPixel));
        EXPECT_THAT(ColorAt({-3, 1.5f, -4}), Shows(kOne));
    }
}

TEST_F(ScenePictureTest, SlantedEdgesAreSmooth) {
    _sun->SetEnabled(false);
    Make(
        R"(<Node><MeshRenderer material="Materials/Unlit"><Quad position="0 1 0" rotation="0 20 0" size="4" color="#000000"/>
            </MeshRenderer></Node>)");
    _floor.SetLocalScale(Vec3(9));
    for (const auto edges : {Quality::Edges::Multisampled, Quality::Edges::Filtered}) {
        Quality::edges = edges;
        const TexturePtr picture = Screen::Capture();
        const auto isGrey = [](uint8_t channel) { return channel > 40 && channel < 200; };
        // pixels() runs over channels, so a grey pixel counts three times and 300 stands for some
        // 100 pixels.
        EXPECT_GT(std::ranges::count_if(picture->pixels(), isGrey), 300);
    }
}

TEST_F(ScenePictureTest, AShadowFallsAwayFromTheSunWithinTheShadowDistance) {
    Cube("0 3 0", "#FF0000");
    EXPECT_THAT(ColorAt({3, 0, 0}), Shows(Vec3(0.5f)));
    EXPECT_THAT(ColorAt({-3, 0, 0}), Shows(kOne));
    EXPECT_THAT(ColorAt({3, 0, 3}), Shows(kOne));

    // The floor is 20 from the camera, beyond the new distance, so its shadow goes.
    Quality::shadowDistance = 10;
    EXPECT_THAT(ColorAt({3, 0, 0}), Shows(kOne));
    _sun->intensity = 0.45f;
    EXPECT_LT(ColorAt({3, 0, 0}).x, 0.7f);
}

TEST_F(ScenePictureTest, SpritesGoByOrderThenDistanceAndHideBehindSolidsUnlessOnTop) {
    Patch("0 2 0", "color='#00FF00'");
    Node& far = Patch("0 1 0", "color='#0000FF'");
    EXPECT_THAT(ColorAt(kZero), Shows(kGreenPixel));
    far.Get<Drawable>()->order = 1;
    EXPECT_THAT(ColorAt(kZero), Shows(kBluePixel));
    Cube("0 5 0", "#FF0000");
    EXPECT_THAT(ColorAt(kZero), Shows(kRedPixel));
    // Blue now shows through the cube, and its higher order keeps it above green.
    far.Get<Drawable>()->onTop = true;
    EXPECT_THAT(ColorAt(kZero), Shows(kBluePixel));
}

TEST_F(ScenePictureTest, ARingSpansTwoWidthsAndOnTheFloorKeepsItsShapeBehindSolids) {
    Make(R"(<Node position="0 8 0" scale="2 2 1">
              <Node scale="3 3 0"><RingRenderer inner="Inner" color="#0000FF" faceCamera="true" floor="0.1"/></Node>
              <Node name="Inner" scale="2 2 0"/>
              <Node scale="1 1 0"><RingRenderer thickness="0.4" color="#00FF00" faceCamera="true"/></Node>
            </Node>)");
    const Vec3 bare = ColorAt(kZero);
    // Scales are diameters and the parent doubles them: blue runs from 2 * 2 / 2 = 2 to 2 * 3 / 2
    // = 3, and green lies around 1. The bare spot at 3.1 is seen on the floor at 3.1 * 20 / 12,
    // about 5.2, still short of its edge at 6.
    const std::pair<float, Vec3> radii[] = {{0.7f, bare},       {1.1f, kGreenPixel}, {1.3f, bare}, {1.9f, bare},
                                            {2.1f, kBluePixel}, {2.9f, kBluePixel},  {3.1f, bare}};
    for (const auto& [radius, color] : radii) EXPECT_THAT(ColorAt({radius, 8, 0}), Shows(color)) << radius;

    // The line of sight to the top of this cube passes the ring's height of 8 at a radius of 3.3 *
    // 12 / 15.5, about 2.6, inside the blue band. Red still shows, because the floor attribute
    // makes the ring hide behind solids as if it lay at height 0.1.
    Cube("0 4 3.3", "#FF0000");
    EXPECT_THAT(ColorAt({0, 4.5f, 3.3f}), Shows(kRedPixel));
}

TEST_F(ScenePictureTest, ManySpritesAreOneDraw) {
    Screen::Capture();
    const int before = Screen::stats().drawCalls;
    for (int i = 0; i < 50; ++i) Patch("0 1 0", i % 2 ? "blend='additive'" : "");
    Screen::Capture();
    EXPECT_EQ(Screen::stats().drawCalls, before + 1);
}

TEST_F(ScenePictureTest, MaterialsColourClothTintAllAndMakeGhosts) {
    const auto renderer = Make(R"(<Node position="0 1 0"><MeshRenderer castShadows="false">
        <Quad size="2" position="-2 0 0" cloth="true"/><Quad size="2" position="2 0 0"/>
      </MeshRenderer></Node>)")
                              .Get<MeshRenderer>();
    renderer->material().SetColor("_Cloth", {0, 1, 1});
    renderer->material().SetColor("_Color", {1, 1, 0});
    // The cloth quad multiplies both colours: (0, 1, 1) * (1, 1, 0) is green. The other quad takes
    // _Color alone.
    EXPECT_THAT(ColorAt({-2, 1, 0}), Shows(kGreenPixel));
    EXPECT_THAT(ColorAt({2, 1, 0}), Shows(Vec3(1, 1, 0)));
    renderer->material().SetColor("_Emission", {0, 0, 0.5f});
    EXPECT_THAT(ColorAt({2, 1, 0}), Shows(Vec3(1, 1, 0.5f)));

    renderer->material().SetShader(Shader::Find("GhostShader"));
    renderer->material().SetColor("_MainTexColor", kRed.WithAlpha(0.5f));
    EXPECT_THAT(ColorAt({2, 1, 0}), Shows(Vec3(1, 0.5f, 0.5f)));
    renderer->material().SetColor("_MainTexColor", kRed.WithAlpha(-0.5f));
    EXPECT_THAT(ColorAt({2, 1, 0}), Shows(kOne));
}

TEST_F(ScenePictureTest, TheSceneIsLeftOutOnlyWhereACanvasHidesIt) {
    // Two tilted rectangles meet in a seam through the middle and hide the scene together, though
    // neither does alone. A shift of -60 opens a gap just below the middle, where the test looks.
    constexpr const char* kHalves =
        R"(<Node rotation="0 0 8" size="1600 1200" pivot="0.5 0"><Image color="#FF0000"/></Node>
        <Node rotation="0 0 188" size="1600 1200" pivot="0.5 0" position="0 {}"><Image color="#FF0000"/></Node>)";
    const auto sheet = [](const std::string& place, const std::string& image) {
        return "<Node " + place + "><Image " + image + "/></Node>";
    };
    const struct {
        std::string content;
        bool isDrawn, showsInMiddle;
    } cases[] = {
        {sheet("stretch='both'", "color='#FF0000'"), false, false},
        {sheet("size='1200 2100'", "sprite='Game/card' slice='80' color='#FF0000'"), false, false},
        {fmt::format(kHalves, 0), false, false},
        {fmt::format(kHalves, -60), true, true},
        {sheet("size='1080 900' position='0 -510'", "color='#FF0000'"), true, true},
        {sheet("stretch='both'", "color='#FFFFFF80'"), true, true},
        {sheet("size='3000'", "sprite='Game/ring'"), true, true},
    };
    _floor.SetActive(false);
    Make(R"(<Node><MeshRenderer material="Materials/Unlit"><Sphere radius="3" sides="60"/></MeshRenderer></Node>)");
    for (const auto& [content, isDrawn, showsInMiddle] : cases) {
        Node& canvas = Make("<Node><Canvas/>" + content + "</Node>");
        Screen::Capture();  // a sprite is known to be opaque once it has been drawn
        EXPECT_EQ(ColorAt({0, 0, -0.3f}).b > 0.9f, showsInMiddle) << content;
        // The sphere has far more than 100 triangles and a canvas with one or two images far
        // fewer, so the count tells whether the scene was rendered.
        EXPECT_EQ(Screen::stats().triangles > 100, isDrawn) << content;
        canvas.SetActive(false);
    }
}

TEST_F(ScenePictureTest, ALooseMeshShowsForOneFrame) {
    Node& cube = Cube("0 0 0", "#FF0000");
    cube.SetActive(false);
    // The cube's own node is inactive, so the red can come from the loose mesh alone, whose top is
    // at 1 + 0.5.
    DrawMeshThisFrame(cube.Get<MeshRenderer>()->mesh(), nullptr, Compose({0, 1, 3}, kNoRotation, kOne));
    EXPECT_THAT(ColorAt({0, 1.5f, 3}), Shows(kRedPixel));
    Step();
    EXPECT_THAT(ColorAt({0, 1.5f, 3}), Shows(kOne));
}

TEST_F(ScenePictureTest, ATrailLiesWhereItsNodeHasBeenUntilItsTimeIsUp) {
    Node& ball = Make(R"(<Node position="-3 1 0"><TrailRenderer lifetime="0.5" widths="1" colors="#0000FF"/></Node>)");
    Step();
    // The ball jumps, and the trail must fill the stretch between its two places, across x = 0.
    ball.SetPosition({3, 1, 0});
    Step();
    EXPECT_THAT(ColorAt({0, 1, 0}), Shows(kBluePixel));
    StepSeconds(0.6f);
    EXPECT_THAT(ColorAt({0, 1, 0}), Shows(kOne));
}

TEST_F(ScenePictureTest, TheVolumeChangesTheSceneByItsWeightAndSparesTheCanvas) {
    // The clear vignette keeps the edges from darkening, so the white floor under the tint comes
    // out as (1 - weight, 1 - weight, 1).
    const auto volume = Make(R"(<Node><PostVolume tint="#0000FF" vignette="#00000000"/></Node>)").Get<PostVolume>();
    Make(R"(<Node><Canvas/><Node size="100"><Image color="#FF0000"/></Node></Node>)");
    for (const float weight : {1.0f, 0.5f, 0.0f}) {
        volume->weight = weight;
        EXPECT_THAT(ColorAt({3, 0, 0}), Shows(Vec3(1 - weight, 1 - weight, 1)));
        EXPECT_THAT(ColorAt(kZero), Shows(kRedPixel));
    }
}

TEST_F(ScenePictureTest, ACaptureHeedsTheCullingMaskAndMayLeaveTheSkyOut) {
    Make(R"(<Node><Canvas/><Node size="100"><Image color="#FF0000"/></Node></Node>)");
    Cube("3 1 0", "#00FF00").SetLayer(Layer::UI);
    _camera->cullingMask = ~MaskOf(Layer::UI);
    // The mask takes out the canvas as well as the cube, so the floor shows in both places.
    EXPECT_THAT(ColorAt(kZero), Shows(kOne));
    EXPECT_THAT(ColorAt({3, 1.5f, 0}), Shows(kOne));

    EXPECT_EQ(Screen::Capture(*_camera, false)->PixelAt(0, 0)[3], 255);
    // Without the sky, the corner beyond the floor stays clear, while the floor at (90, 160), the
    // middle of 180 by 320, is opaque.
    const TexturePtr cutOut = Screen::Capture(*_camera, true);
    EXPECT_EQ(cutOut->PixelAt(0, 0)[3], 0);
    EXPECT_EQ(cutOut->PixelAt(90, 160)[3], 255);
}

}  // namespace
