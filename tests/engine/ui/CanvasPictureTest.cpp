/*
 * Checks what canvases, sprites, text, models and particles look like by reading pixels of the
 * captured screen. Draw shows content over a black backdrop and captures it; At and Across then
 * read that stored picture. Whatever changes after Draw stays unseen until Capture runs again.
 */
#include "engine/render/Screen.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/RawImage.h"

namespace {

constexpr Vec3 kRedPixel{1, 0, 0}, kGreenPixel{0, 1, 0}, kBluePixel{0, 0, 1}, kBlackPixel{0}, kWhitePixel{1};

auto Is(Vec3 color) {
    return NearVector(color, 0.05f);
}

class CanvasPictureTest : public CanvasTest {
protected:
    // On black.
    void Draw(const std::string& content) {
        Show(R"(<Node stretch="both"><Image color="#000000"/></Node>)" + content);
        Capture();
    }
    void Capture() { _picture = Screen::Capture(); }

    // Canvas units from the middle.
    Vec3 At(float x, float y) const {
        // Picture rows run downwards while y runs up, hence the minus. For (0, 500) the share is
        // (540, 460) / (1080, 1920), about (0.5, 0.24), whatever the size of the picture. An x of
        // 540 would fall one pixel past the right edge.
        const Vec2 share = (kMiddle + Vec2(x, -y)) / Canvas::kSize;
        const auto pixel = _picture->PixelAt(static_cast<int>(share.x * static_cast<float>(_picture->width())),
                                             static_cast<int>(share.y * static_cast<float>(_picture->height())));
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }

    // The colours met from left to right, as initials; a run of one counts once, and blends are skipped.
    std::string Across(float y) const {
        const std::pair<char, Vec3> names[] = {
            {'r', kRedPixel}, {'g', kGreenPixel}, {'b', kBluePixel}, {'w', kWhitePixel}, {'.', kBlackPixel}};
        std::string runs;
        for (float x = -kMiddle.x; x < kMiddle.x; ++x) {
            for (const auto& [name, color] : names) {
                // The named colours lie at least 1 apart, so at most one matches within 0.05.
                // Smoothed edges add nothing, so one colour on both sides of a mere blend still
                // counts as a single run.
                if (glm::distance(At(x, y), color) < 0.05f && !runs.ends_with(name)) runs += name;
            }
        }
        return runs;
    }

private:
    TexturePtr _picture;
};

TEST_F(CanvasPictureTest, OrderMasksAndGroupsDecideWhatShows) {
    // This canvas is made before the one in Draw, so it is its order that has to put the blue
    // square on top.
    Make(R"(<Node><Canvas order="1"/><Node size="40"><Image color="#0000FF"/></Node></Node>)");
    Draw(R"(<Node size="400"><Image color="#FF0000"/><Mask/>
              <Node size="2000 100"><Mask/><Node size="2000"><Image color="#00FF00"/></Node></Node>
            </Node>
            <Node position="0 500"><CanvasGroup opacity="0.5"/>
              <Node size="100"><CanvasGroup opacity="0.5"/><Image/></Node>
            </Node>)");
    EXPECT_EQ(Across(0), ".gbg.");
    EXPECT_EQ(Across(100), ".r.");
    // The masks combine: the outer one leaves 200 to either side and the inner one 50 up and down,
    // so the green ends between 195 and 205.
    EXPECT_THAT(At(195, 45), Is(kGreenPixel));
    EXPECT_THAT(At(205, 45), Is(kBlackPixel));
    // White at half opacity inside a group of half opacity, over black: 0.5 * 0.5 = 0.25.
    EXPECT_THAT(At(0, 500), Is(Vec3(0.25f)));
}

TEST_F(CanvasPictureTest, AFillGrowsFromItsSide) {
    // Which quarters show: top right, bottom right, bottom left, top left.
    const std::pair<const char*, const char*> cases[] = {
        {R"(fillFrom="left" fill="0.5")", "..##"},      {R"(fillFrom="right" fill="0.5")", "##.."},
        {R"(fillFrom="bottom" fill="0.5")", ".##."},    {R"(fillFrom="top" fill="0.5")", "#..#"},
        {R"(fillFrom="clockwise" fill="0.7")", "###."}, {R"(fillFrom="anticlockwise" fill="0.2")", "...#"},
        {R"(fillFrom="clockwise" fill="0")", "...."},
    };
    for (const auto& [fill, expected] : cases) {
        Draw(fmt::format(R"(<Node size="400"><Image {}/></Node>)", fill));
        std::string quarters;
        // Seen from the middle, these corners lie at 1/8, 3/8, 5/8 and 7/8 of a clockwise turn. A
        // clockwise fill of 0.7 therefore passes three of them, and an anticlockwise one of 0.2
        // just the top left.
        for (const Vec2 corner : {Vec2(190, 190), Vec2(190, -190), Vec2(-190, -190), Vec2(-190, 190)}) {
            quarters += At(corner.x, corner.y).x > 0.5f ? '#' : '.';
        }
        EXPECT_EQ(quarters, expected) << fill;
    }
}

TEST_F(CanvasPictureTest, SpritesKeepTheirShape) {
    Draw(R"(<Node size="800 100"><Image sprite="Game/circle" slice="127" fill="0.5"/></Node>
            <Node size="800 100" position="0 300"><Image sprite="Game/circle" keepAspect="true"/></Node>)");
    EXPECT_THAT(At(-100, 40), Is(kWhitePixel));
    // The half fill shortens the sliced shape to -400 to 0 and keeps its end round. With a radius
    // of 50 about (-50, 0), the point (-12, 0) is 38 away and inside, while (-6, 44) is 62 away
    // and outside.
    EXPECT_THAT(At(-12, 0), Is(kWhitePixel));
    EXPECT_THAT(At(-6, 44), Is(kBlackPixel));
    EXPECT_THAT(At(6, 0), Is(kBlackPixel));
    EXPECT_THAT(At(40, 300), Is(kWhitePixel));
    EXPECT_THAT(At(60, 300), Is(kBlackPixel));
}

TEST_F(CanvasPictureTest, ARawImageShowsItsTextureUpright) {
    Draw(R"(<Node name="Photo" size="400"><RawImage/></Node>)");
    const auto texture = std::make_shared<Texture>(1, 2);
    // Rows go from the top down, four bytes to a pixel: red above blue.
    texture->Write({0, 0, 1, 2}, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    Find("Photo").Get<RawImage>()->SetTexture(texture);
    Capture();
    EXPECT_THAT(At(0, 150), Is(kRedPixel));
    EXPECT_THAT(At(0, -150), Is(kBluePixel));
}

TEST_F(CanvasPictureTest, TextHasItsColoursOutlineAndShadowAndIsAligned) {
    Draw(R"(<Node size="1000 300"><Text text="I &lt;color=#FF0000>I&lt;/color> I" size="300" align="left"
              outline="12" outlineColor="#0000FF" shadow="0 -60" shadowColor="#00FF00"/></Node>
            <Node position="0 500"><Text text="十" size="400"/></Node>)");
    EXPECT_EQ(Across(0), ".bwb.brb.bwb.");
    // Below the letters and their outline, just the shadow is met, which lies 60 lower.
    EXPECT_EQ(Across(-150), ".g.g.g.");
    EXPECT_THAT(At(-440, 0), Is(kWhitePixel));
    EXPECT_EQ(Across(400), ".w.");
}

TEST_F(CanvasPictureTest, WorldTextIsSeenByTheCameraAndReadsFromLeftToRight) {
    Make(R"(<Node tag="MainCamera" position="0 0 -5"><Camera skyTop="#000000" skyHorizon="#000000"/></Node>)");
    Make(R"(<Node><WorldText text="I &lt;color=#FF0000>I&lt;/color>"/></Node>)");
    Step();
    Capture();
    // Seen from behind, the red letter would come first.
    EXPECT_EQ(Across(0), ".w.r.");
}

TEST_F(CanvasPictureTest, AModelTakesItsPlaceInTheOrderAndIsMasked) {
    Draw(R"(<Node size="800 100"><Image color="#0000FF"/></Node>
            <Node size="600 400" position="-200 0"><Mask/>
              <Node position="200 0 -1000" scale="600"><MeshRenderer material="Materials/Unlit"><Sphere radius="0.5" color="#FF0000"/></MeshRenderer></Node>
            </Node>
            <Node size="40" position="0 0 1000"><Image color="#00FF00"/></Node>)");
    // The mask spans -500 to 100, and the sphere has a radius of 600 * 0.5 = 300 about 0. Red thus
    // runs from -300 to 100, and blue shows on to 400. The depths of -1000 and 1000 must not upset
    // the order of the siblings.
    EXPECT_EQ(Across(0), ".brgrb.");
    EXPECT_THAT(At(110, 0), Is(kBluePixel));
    EXPECT_THAT(At(0, 210), Is(kBlackPixel));
}

TEST_F(CanvasPictureTest, ParticlesTakeTheirPlaceInTheOrderAtAnyDepthAndAreMasked) {
    Draw(R"(<Node size="800 100"><Image color="#0000FF"/></Node>
            <Node size="600 400" position="-200 0"><Mask/>
              <Node position="200 0 1900"><ParticleSystem burst="1" size="600" colors="#FF0000"/></Node>
            </Node>
            <Node size="40" position="0 0 -1900"><Image color="#00FF00"/></Node>)");
    Step();
    Capture();
    // The widths are those of the model test, but the depths of red and green have changed sides.
    EXPECT_EQ(Across(0), ".brgrb.");
    EXPECT_THAT(At(110, 0), Is(kBluePixel));
    EXPECT_THAT(At(0, 210), Is(kBlackPixel));
}

}  // namespace
