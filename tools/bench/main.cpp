// Plays the real game and times its frames, drawing included. Fails when a figure misses its target.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bench/Runs.h"
#include "engine/audio/SoundDevice.h"
#include "engine/render/Quality.h"
#include "support/ChildProcess.h"

int main(int argc, char** argv) try {
    Recorder::Options recording{.loadTime = ProcessorTime()};
    HarnessOptions options;
    std::vector<std::string> chosen;
    for (const Run& run : AllRuns()) chosen.push_back(run.name);

    CLI::App app("Times the game's frames");
    app.add_option("runs", chosen, "Which to play; all of them otherwise")->check(CLI::IsMember(chosen));
    app.add_option("--language", options.language, "english, chinesesimplified, ...");
    app.add_option("--slow", recording.slowFrame, "Lists the frames that take more milliseconds than this");
    app.add_option("--shots", recording.shotFolder, "A folder for a PNG of each stage");
    app.add_flag_callback(
        "--filtered", [] { Quality::edges = Quality::Edges::Filtered; }, "With the cheaper edges");
    // The sounds are loaded into a device that plays to nobody, as they would be into the machine's.
    bool silent = false;
    app.add_flag("--silent", silent, "Without a sound device");
    CLI11_PARSE(app, argc, argv);
    if (!silent) options.adjust = [](Outside& outside) { outside.sound = SoundDevice::OpenLoopback(); };

    bool allMet = true;
    for (const Run& run : AllRuns()) {
        if (std::ranges::count(chosen, run.name) == 0) continue;
        fmt::print("{}: {}\n", run.name, run.description);
        ChildProcess child([&] { return std::string(run.play(options, recording) ? "met" : "missed"); });
        allMet &= child.Wait() == "met";
    }
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
