/*
 * Exercises the text commands that drive the game from outside, each answered in JSON. Most tests
 * start a game in process, send command lines through one helper and compare the parsed replies
 * with literals or with the game's own state. The last test instead runs the drive executable
 * through the shell and checks its options, its answers and its exit status. Commands act on the
 * running game, so their order matters: earlier ones move the frame count on, and reading the
 * events uses them up.
 */
#include "drive/Driver.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/platform/Digest.h"
#include "engine/platform/Files.h"
#include "engine/platform/HostProtocol.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/ui/UGUIEvent.h"
#include "harness/GameTest.h"
#include "harness/SimulatedPlayer.h"

namespace {

using Json = nlohmann::json;

class DriverTest : public GameTest {
protected:
    // Json::parse throws on malformed text, so a reply that is not valid JSON fails the test
    // whatever else is checked.
    Json Ask(std::string_view line) { return Json::parse(RunCommand(game(), line)); }
};

TEST_F(DriverTest, DescribesAndTapsNodesByPath) {
    StartEmpty();
    Template::Parse(R"(<Node><Canvas/>
          <Node name="Ok" size="200 100" position="0 40"><Image sprite="Icon/coin" fill="0.1"/><Button/>
            <Node name="Label" size="50"><Text text="好"/></Node>
          </Node>
          <Node name="Moving"><Animator default="Sway"><State name="Sway"/></Animator></Node>
          <Node name="Off" active="false" position="0 -500"><Node name="Label"/></Node>
        </Node>)",
                    "Screen")
        ->Instantiate();

    // Ok lies 40 above a screen centre of (540, 960), hence y = 1000, and its rect starts half its
    // size away: 540 - 100 = 440 and 1000 - 50 = 950.
    EXPECT_EQ(Ask("node Ok"), R"({"found": true, "name": "Ok", "active": true, "position": [540, 1000, 0],
        "scale": [1, 1, 1], "children": ["Label"], "sprite": "coin", "fill": 0.1, "rect": [440, 950, 200, 100]})"_json);
    // A path may skip levels, as Label is a grandchild of Screen. The Label under Ok is found
    // before its namesake under Off, which has no text.
    EXPECT_EQ(Ask("node Screen/Label")["text"], "好");
    // Numbers after # count children from 0, so #2 is Off, and its Label is inactive just because
    // its parent is. Ok has a single child, so #1 below finds nothing.
    EXPECT_EQ(Ask("node Screen/#2/Label")["active"], false);
    EXPECT_EQ(Ask("node Ok/#1"), R"({"found": false})"_json);
    EXPECT_EQ(Ask("tap Ok/Label"), R"({"hit": "Ok"})"_json);
    EXPECT_EQ(Ask("tap Off"), R"({"hit": null})"_json);
    // Two of the six frames are stepped here; the other four went by during the commands above.
    EXPECT_EQ(Ask("step 2")["frame"], 6);
    EXPECT_EQ(Ask("node Moving")["state"], "Sway");
}

TEST_F(DriverTest, ATapInTheBackgroundPressesNothingAndOneThatDestroysItsNodeNamesIt) {
    StartEmpty();
    const Ref<Node> screen = Template::Parse("<Node><Canvas/><Image/></Node>", "Screen")->Instantiate();
    screen->Add<UGUIEvent>().onPointerDown += [&](const PointerEvent&) { screen->Destroy(); };

    Ask("app background");
    EXPECT_EQ(Ask("tap Screen"), R"({"hit": null})"_json);
    Ask("app foreground");
    EXPECT_EQ(Ask("step 1")["frame"], 1);
    // The background tap must neither use up a frame, hence frame 1 above, nor reach the handler,
    // which would have destroyed the node and left this Ref null.
    ASSERT_TRUE(screen);

    // The handler destroys the node while the tap is in progress, yet the reply must still carry
    // its name.
    EXPECT_EQ(Ask("tap Screen"), R"({"hit": "Screen"})"_json);
    EXPECT_FALSE(screen);
}

TEST_F(DriverTest, AShotIsWrittenIntoTheFileThatItNames) {
    StartEmpty();
    // The link points to a file that does not exist yet. The shot has to be written through the
    // link, not over it, or picture.png would be missing below.
    std::filesystem::create_symlink(folder / "picture.png", folder / "link");
    EXPECT_TRUE(Ask("shot " + folder / "link").contains("drawCalls"));
    const TexturePtr picture = Texture::Decode(ReadFile(folder / "picture.png").value());
    EXPECT_EQ(std::pair(picture->width(), picture->height()), std::pair(540, 960));
    EXPECT_TRUE(Ask("shot " + folder.path()).contains("error"));
}

TEST_F(DriverTest, ReportsHostCallsSoundsAndErrorsInOrderAndRefusesNonsense) {
    StartEmpty().host().Call(HostProtocol::kBridgeClass, "Report", {true, 7, 0.5f, "text", std::nullopt});
    AudioSource& source = Scene::Get().Create("Source").Add<AudioSource>();
    source.SetClip("Sounds/Effects/Click");
    source.Play();
    // No node takes this message, which is what makes the error event checked last.
    Ask("message nobody_listens");
    Ask("step 1");
    const Json events = Ask("events")["events"];
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0], R"({"kind": "host", "method": "Report", "args": [true, 7, 0.5, "text", null]})"_json);
    EXPECT_EQ(events[1], R"({"kind": "sound", "clip": "Sounds/Effects/Click"})"_json);
    EXPECT_EQ(events[2]["kind"], "error");
    // Reading the events removed them, so a second reading straight after is empty.
    EXPECT_EQ(Ask("events"), R"({"events": []})"_json);

    for (const char* line :
         {"", "dance", "step", "step -1", "tap Nothing", "down 1", "key a", "adverts x", "clock nan"}) {
        EXPECT_TRUE(Ask(line).contains("error")) << line;
    }
}

TEST_F(DriverTest, TheClockFollowsTheFramesAndTheStoreOutlivesARestart) {
    InChild([&] {
        options.store = {{"gold", 5}, {"name", "5"}};
        options.fps = 30;
        StartEmpty();
        Ask("step 90");
        Ask("clock -86400");
        // Ninety frames at 30 a second are 3 seconds, and -86400 takes off one day: a clock that
        // began at noon on 2030-03-04 now reads 12:00:03 on the day before.
        game().store().SetString("now", Engine::Get().wallClock().ToString());
    });
    StartEmpty();
    EXPECT_EQ(Ask("store"), R"({"gold": 5, "name": "5", "now": "2030-03-03T12:00:03"})"_json);
}

TEST_F(DriverTest, ASeededRunRepeatsExactlyAndDrawingChangesNothingInIt) {
    constexpr int kFramesPerLook = 100;
    // Plays one seeded match and boils all that was seen down to an MD5 digest, so that whole runs
    // compare as short strings. The seed comes from options.seed, not from the argument of the
    // ForSeeds callback.
    const auto play = [&](bool draws) {
        options.dataFolder.clear();
        SimulatedPlayer human(Start(), options.seed);
        human.timingError = 0.05f;
        std::string story;
        human.eachFrame = [&] {
            if (Time::frame() % kFramesPerLook != 0) return;
            if (draws) Screen::Capture();
            for (const char* line : {"events", "stats", "store", "node Player", "node Enemy", "node Ball"}) {
                story += Ask(line).dump();
            }
            for (const Ref<ParticleSystem>& system : Scene::Get().FindAll<ParticleSystem>()) {
                for (const Particle& particle : system->particles()) story += fmt::format(" {}", particle.position.x);
            }
        };
        human.StartMatch();
        // The condition is never met, so the limit of 10 is what ends the play.
        human.PlayUntil([] { return false; }, 10);
        return ToHex(Md5(story));
    };
    const std::vector<std::string> blind = ForSeeds(2, [&](int) { return play(false); });
    // Without this check, a story that recorded nothing of the match would pass the comparison
    // below.
    EXPECT_NE(blind[0], blind[1]);
    EXPECT_EQ(ForSeeds(2, [&](int) { return play(true); }), blind);
}

TEST(DriveProgram, TakesItsOptionsAndAnswersALineForEachCommand) {
    const TempFolder folder;
    // The shell returns the status of the last program in a pipe, which here is drive.
    const auto drive = [&](const std::string& arguments) {
        return std::system(fmt::format("printf 'store\\nquit\\nstore\\n' | '{}/../drive' {} > '{}'",
                                       AssetsBesideExecutable(), arguments, folder / "answers")
                               .c_str());
    };
    // The last setting of a key wins, so a goes from 1 through the text 3 to the number -4, while
    // b is split at its first = and keeps the other.
    ASSERT_EQ(drive("--store a=1 --store b=x=y --store-text c=2 --store-text a=3 --store a=-4 --set settlePoint=1"), 0);
    // The store command after quit must get no answer: a second JSON document in the file would
    // make parse throw.
    const Json store = Json::parse(ReadFile(folder / "answers").value());
    EXPECT_EQ(store["a"], -4);
    EXPECT_EQ(store["b"], "x=y");
    EXPECT_EQ(store["c"], "2");

    for (const char* arguments :
         {"--now yesterday", "--fps 0", "--assets /", "--store a", "--set noSuchValue=1", "--set settlePoint=many"}) {
        EXPECT_NE(drive(arguments), 0) << arguments;
    }
}

}  // namespace
