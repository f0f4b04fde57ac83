/*
 * Checks that textures survive PNG encoding, and that missing or broken image files are reported
 * by path as errors while the scene is built without them.
 */
#include "engine/platform/Files.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using TextureTest = EngineTest;

TEST_F(TextureTest, SurvivesBeingAPng) {
    Texture texture(3, 2);
    // The nearly clear pixel with alpha 4 would lose its colours if they were multiplied by alpha
    // on the way.
    texture.Write({1, 1, 2, 1}, std::vector<uint8_t>{1, 2, 3, 4, 250, 251, 252, 255});
    const std::string png = texture.EncodePng();

    const TexturePtr copy = Texture::Decode(png);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->width(), 3);
    EXPECT_TRUE(std::ranges::equal(copy->pixels(), texture.pixels()));
    EXPECT_FALSE(Texture::Decode(png.substr(0, png.size() / 2)));
    // Columns 2 and 3 are asked for, but a width of 3 ends at column 2.
    EXPECT_THROW(texture.Write({2, 0, 2, 1}, std::vector<uint8_t>(8)), std::out_of_range);
}

TEST_F(TextureTest, AMissingOrBrokenImageIsNamedAndLeftOut) {
    const TempFolder assets;
    ReplaceFile(assets / "UI/Icon/fine.svg", R"(<svg width="30" height="20"/>)");
    ReplaceFile(assets / "UI/Icon/torn.svg", R"(<svg width="30)");
    ReplaceFile(assets / "Noise.png", "not a picture");
    Resources::SetFolder(assets.path());

    EXPECT_EQ(Resources::Load<const Sprite>("Icon/fine")->size(), Vec2(30, 20));
    EXPECT_FALSE(Resources::Load<Atlas>("UI/Icon")->Find("absent"));
    // Asking an atlas for a name is quiet, and the torn file beside it is not reported until
    // something uses it.
    EXPECT_THAT(TakeErrors(), ElementsAre());

    Make(R"(<Node><SpriteRenderer sprite="Icon/absent"/><LineRenderer sprite="Icon/torn"/></Node>)");
    EXPECT_FALSE(Resources::Load<Texture>("Noise"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("UI/Icon/absent.svg"), HasSubstr("UI/Icon/torn.svg"), HasSubstr("Noise.png")));
}

}  // namespace
