// Times whole frames, drawing included, of a stand-in scene of a match's weight. Fails when it misses the targets.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <ctime>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/render/Display.h"
#include "engine/render/Quality.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMostDrawCalls = 120;
constexpr int kWarmUpFrames = 20;
constexpr int kBadges = 10;

Node& Place(const std::string& name, Ref<Node> parent = nullptr) {
    return Template::Parse(ReadFile(STAND_IN_FOLDER "/" + name + ".xml").value(), name)->Instantiate(parent);
}

// A rally without rules, which keeps the bones, the trail and the shadows moving.
class StandIn {
public:
    StandIn() {
        for (int i = 0; i < kBadges; ++i) Place("Badge", _arena.FindBelow("Badges"));
        _near.SetLocalEuler({0, 180, 0});
    }

    void Move() {
        const float swing = std::sin(3 * static_cast<float>(Time::now()));
        _near.SetPosition({1 + swing / 2, 0, 7.5f});
        _far.SetPosition({-2 * swing, 0, -8});
        _arena.FindBelow("Ball")->SetPosition({2 * swing, 2.5f - 2 * swing * swing, 7 * swing});
        for (const Node* figure : {&_near, &_far}) {
            figure->FindBelow("RightForearm")->SetLocalEuler({0, 40 * swing - 40, 0});
            figure->FindBelow("LeftArm")->SetLocalEuler({0, 0, 50 + 15 * swing});
        }
    }

private:
    Node& _arena = Place("Arena");
    Node& _near = Place("Figure");
    Node& _far = Place("Figure");
};

}  // namespace

int main(int argc, char** argv) try {
    int frames = 300;
    std::string shot;
    CLI::App app("Times the frames of a stand-in scene");
    app.add_option("--frames", frames, "How many to time")->check(CLI::PositiveNumber);
    app.add_option("--shot", shot, "A PNG to write the last one to");
    app.add_flag_callback(
        "--filtered", [] { Quality::edges = Quality::Edges::Filtered; }, "With the cheaper edges");
    CLI11_PARSE(app, argc, argv);

    Outside outside;
    outside.assetFolder = BUILT_ASSETS;
    Engine engine(outside);
    StandIn standIn;
    const auto timeFrame = [&] {
        const auto start = std::chrono::steady_clock::now();
        standIn.Move();
        engine.Frame(kFrame);
        Display::Get().DrawAndWait();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) timeFrame();

    std::vector<double> times(frames);
    const std::clock_t start = std::clock();
    std::ranges::generate(times, timeFrame);
    const double processorTime = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / frames;
    std::ranges::sort(times);
    const double median = times[times.size() / 2];
    const DrawStats stats = Screen::stats();
    fmt::print("frame: {:.1f} ms at best, {:.1f} ms median, {:.1f} ms at the 95th percentile\n", times.front(), median,
               times[times.size() * 95 / 100]);
    fmt::print("processor time: {:.1f} ms a frame, over all cores\n", processorTime);
    fmt::print("{} draw calls, {} triangles\n", stats.drawCalls, stats.triangles);
    if (!shot.empty()) ReplaceFile(shot, Screen::Capture()->EncodePng());
    return median <= 1000 * kFrame && stats.drawCalls <= kMostDrawCalls ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
