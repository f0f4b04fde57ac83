/*
 * Tries a run of consecutive seeds, each in a child process, and prints one line for each. The
 * exit code is a success only when every seed passed.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "harness/Endurance.h"
#include "support/ChildProcess.h"

int main(int argc, char** argv) {
    CLI::App app(
        "Tries to break Tennis Duel, once for each of several seeds. A failure names the seed that repeats it.");
    std::uint32_t firstSeed = 1;
    int seeds = 8, kills = 0, matches = 0;
    double hours = 1;
    app.add_option("--seed", firstSeed, "The first seed")->capture_default_str();
    app.add_option("--seeds", seeds, "How many seeds")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--hours", hours, "Plays at random for this long in game time")->capture_default_str();
    app.add_option("--kills", kills, "Instead, kills the game this often and checks each save");
    app.add_option("--matches", matches, "Instead, plays this many matches and checks that nothing piles up");
    CLI11_PARSE(app, argc, argv);

    const auto failures = RunInChildProcesses(seeds, [&](int index) -> std::string {
        // The seed alone decides a run, so `--seed` with the printed number and `--seeds 1`
        // repeats it.
        const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(index);
        std::string report, failure;
        try {
            // `--kills` wins over `--matches`, and the hours count only when both are 0.
            report = kills     ? Endurance::Kill(seed, kills)
                     : matches ? Endurance::Repeat(seed, matches)
                               : Endurance::Soak(seed, hours * 3600);
        } catch (const std::exception& error) {
            // Caught here and returned as text, because an exception that left the child would
            // make Wait throw and end the other seeds' runs too. An empty string stands for a
            // pass.
            report = failure = fmt::format("FAILED: {}", error.what());
        }
        fmt::print("seed {}: {}\n", seed, report);
        std::fflush(stdout);
        return failure;
    });
    const auto passed = std::ranges::count(failures, "");
    fmt::print("{} passed, {} failed\n", passed, seeds - passed);
    return passed == seeds ? EXIT_SUCCESS : EXIT_FAILURE;
}
