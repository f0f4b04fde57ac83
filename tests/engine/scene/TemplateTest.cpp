/*
 * Checks how nodes are built from XML templates: nesting, overrides, references, faults and scene
 * loading. The fixture points the resources at a temporary folder, registers Lamp and writes the
 * template Pair, which the tests then nest in templates and scenes of their own. A Lamp notes its
 * twin's watts as it wakes, so a test can tell afterwards whether references and overrides were
 * settled by then.
 */
#include "engine/scene/Template.h"

#include <filesystem>
#include <fstream>

#include "engine/scene/Registry.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Lamp final : public Component {
public:
    static void Describe(TypeBuilder<Lamp>& type) {
        type.Field("watts", &Lamp::watts);
        type.Field("twin", &Lamp::twin);
        type.Receiver("Hear", [](Lamp& lamp, const std::string& text) { lamp.heard += text; });
    }

    int watts = 0, twinWattsAtWake = 0;
    Ref<Lamp> twin;
    std::string heard;

private:
    // Reads the other lamp during the wake, so the figure is right only if both lamps had their
    // fields filled in beforehand. 0 can also mean that there was no twin.
    void OnWake() override { twinWattsAtWake = twin ? twin->watts : 0; }
};

namespace {

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        Outside outside;
        outside.assetFolder = _assets.path();
        Restart(std::move(outside));
        Registry::Add<Lamp>();
        Write("Pair", R"(<Node tag="pair">
                           <Node name="left"><Lamp watts="10" twin="right"/></Node>
                           <Node name="right"><Lamp watts="20"/></Node>
                         </Node>)");
    }

    void Write(const std::string& path, std::string_view xml) {
        // An output stream creates no folders, so the Rooms of Rooms/Hall has to exist before the
        // file is opened.
        std::filesystem::create_directories(std::filesystem::path(Resources::FullPath(path)).parent_path());
        std::ofstream(Resources::FullPath(path + ".xml")) << xml;
    }

private:
    TempFolder _assets;
};

TEST_F(TemplateTest, ANestedTemplateTakesOverridesAndKeepsItsReferencesToItself) {
    Write("Rooms/Hall", R"(<Node>
                             <Lamp twin="second/left"/>
                             <Node name="first" from="Pair"/>
                             <Node name="second" from="Pair"><Edit node="right"><Lamp watts="99"/></Edit></Node>
                           </Node>)");
    Node& hall = Instantiate("Rooms/Hall");
    EXPECT_EQ(hall.name(), "Hall");
    EXPECT_EQ(hall.FindChild("second")->tag(), "pair");
    // Both pairs refer to a node called right, and each must find its own: 20 in the first, 99 in
    // the second, where the edit applies.
    EXPECT_EQ(hall.FindPath("first/left")->Get<Lamp>()->twinWattsAtWake, 20);
    EXPECT_EQ(hall.Get<Lamp>()->twin->twinWattsAtWake, 99);

    EXPECT_TRUE(hall.FindPath("#1/right")->SendUpwards("Hear", "hello"));
    EXPECT_EQ(hall.Get<Lamp>()->heard, "hello");
    EXPECT_FALSE(hall.Send("Shout"));

    // Counted after the first instantiation has read Hall and Pair, so a second one must need
    // neither file.
    const int filesRead = Resources::filesRead();
    Instantiate("Rooms/Hall");
    EXPECT_EQ(Resources::filesRead(), filesRead);
}

TEST_F(TemplateTest, AFaultNamesFileLineAndNameAndLeavesNothingInTheScene) {
    const std::pair<std::string, std::string> faults[] = {
        {"<Torch/>", "Torch"},
        {R"(<Lamp volts="3"/>)", "volts"},
        {R"(<Lamp watts="many"/>)", "many"},
        {R"(<Lamp twin="nobody"/>)", "nobody"},
        {R"(<Lamp><Bulb/></Lamp>)", "Bulb"},
        {R"(<Node position="1 2 3 4"/>)", "position"},
        {R"(<Node from="Absent"/>)", "Absent.xml"},
        {R"(<Node from="Bad"/>)", "contains itself"},
        {R"(<Edit node="ghost"/>)", "ghost"},
        {"<Node name=unquoted/>", "attribute"},
    };
    for (const auto& [xml, name] : faults) {
        Resources::SetFolder(engine().outside().assetFolder);
        Write("Bad", "<Node>\n<Node from=\"Pair\"/>\n" + xml + "\n</Node>");
        EXPECT_THAT([] { Instantiate("Bad"); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr("Bad.xml:3"), HasSubstr(name))));
        EXPECT_EQ(scene().nodeCount(), 0);
    }
}

TEST_F(TemplateTest, LoadingASceneReplacesAllButTheKeptNodesAndABrokenOneChangesNothing) {
    Write("Scenes/Next", R"(<Scene><Node name="a"><Lamp twin="right"/></Node><Node from="Pair"/></Scene>)");
    const Ref<Node> kept = scene().Create("kept"), dropped = scene().Create("dropped");
    kept->KeepAcrossScenes();

    // The failure comes out as a logged error in the next frame, not as an exception here, and the
    // old scene outlives it.
    scene().Load("Absent");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenes/Absent.xml")));
    EXPECT_TRUE(dropped);

    scene().Load("Next");
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(scene().Find("a")->Get<Lamp>()->twinWattsAtWake, 20);
    EXPECT_EQ(scene().FindAll<Lamp>().size(), 3u);
}

}  // namespace
