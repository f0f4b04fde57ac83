#include "drive/Driver.h"

#include <fmt/core.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/HostProtocol.h"
#include "engine/scene/Template.h"
#include "harness/GameTest.h"

namespace {

using Json = nlohmann::json;

class DriverTest : public GameTest {
protected:
    Json Ask(std::string_view line) { return Json::parse(RunCommand(game(), line)); }
};

TEST_F(DriverTest, DescribesAndTapsNodesByPath) {
    StartEmpty();
    Template::Parse(R"(<Node><Canvas/>
          <Node name="Ok" size="200 100" position="0 40"><Image sprite="Icon/coin" fill="0.1"/><Button/>
            <Node name="Label" size="50"><Text text="好"/></Node>
          </Node>
          <Node name="Off" active="false" position="0 -500"><Node name="Label"/></Node>
        </Node>)",
                    "Screen")
        ->Instantiate();

    EXPECT_EQ(Ask("node Ok"), R"({"found": true, "name": "Ok", "active": true, "position": [540, 1000, 0],
        "scale": [1, 1, 1], "children": ["Label"], "sprite": "coin", "fill": 0.1, "rect": [440, 950, 200, 100]})"_json);
    EXPECT_EQ(Ask("node Screen/Label")["text"], "好");
    EXPECT_EQ(Ask("node Screen/#1/Label")["active"], false);
    EXPECT_EQ(Ask("node Ok/#1"), R"({"found": false})"_json);
    EXPECT_EQ(Ask("tap Ok/Label"), R"({"hit": "Ok"})"_json);
    EXPECT_EQ(Ask("tap Off"), R"({"hit": null})"_json);
    EXPECT_EQ(Ask("step 2")["frame"], 6);
}

TEST_F(DriverTest, ReportsHostCallsAndErrorsInOrderAndRefusesNonsense) {
    StartEmpty().host().Call(HostProtocol::kBridgeClass, "Report", {true, 7, 0.5f, "text", std::nullopt});
    Ask("message nobody_listens");
    Ask("step 1");
    const Json events = Ask("events")["events"];
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0], R"({"kind": "host", "method": "Report", "args": [true, 7, 0.5, "text", null]})"_json);
    EXPECT_EQ(events[1]["kind"], "error");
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
        game().store().SetString("now", Engine::Get().wallClock().ToString());
    });
    StartEmpty();
    EXPECT_EQ(Ask("store"), R"({"gold": 5, "name": "5", "now": "2030-03-03T12:00:03"})"_json);
}

TEST_F(DriverTest, ASeedDecidesTheDraws) {
    const auto draw = [&](int) {
        StartEmpty();
        return std::to_string(Engine::Get().random().Next());
    };
    const std::vector<std::string> draws = ForSeeds(2, draw);
    EXPECT_NE(draws[0], draws[1]);
    EXPECT_EQ(ForSeeds(2, draw), draws);
}

TEST(DriveProgram, TakesItsOptionsAndAnswersALineForEachCommand) {
    const TempFolder folder;
    const auto drive = [&](const std::string& arguments) {
        return std::system(fmt::format("printf 'store\\nquit\\nstore\\n' | '{}/../drive' {} > '{}'",
                                       AssetsBesideExecutable(), arguments, folder / "answers")
                               .c_str());
    };
    ASSERT_EQ(drive("--store a=1 --store b=x=y --store-text c=2 --store-text a=3 --store a=-4 --set settlePoint=1"), 0);
    const Json store = Json::parse(ReadFile(folder / "answers").value());
    EXPECT_EQ(store["a"], -4);
    EXPECT_EQ(store["b"], "x=y");
    EXPECT_EQ(store["c"], "2");

    for (const char* arguments : {"--now yesterday", "--store a", "--set noSuchValue=1", "--set settlePoint=many"}) {
        EXPECT_NE(drive(arguments), 0) << arguments;
    }
}

}  // namespace
