#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "harness/Harness.h"

// A test of the running game. Set `options`, then call one of the Start methods, once. An engine error fails the
// test unless it was taken with game().TakeErrors(). The tutorial is off unless options.set turns it on.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // The game as a player starts it, run until its first screen has been made.
    Harness& Start();
    // The engine with every component registered, and an empty scene.
    Harness& StartEmpty();
    Harness& game() const;
    // Shuts the game down, as closing the window does. The end of the test does so too.
    void Stop();

    int Stored(std::string_view key) const { return game().store().GetInt(key); }
    float FillOf(std::string_view path) const { return game().LookOf(path).fill.value(); }
    std::size_t AdvertsAskedFor() const { return game().host().CallsOf("ShowIncentivizedAdForTag").size(); }
    // Sends those messages of the host, one a frame.
    void Deliver(std::initializer_list<const char*> messages) const;
    // Taps the node, expects the tip with that key, and waits until that has gone.
    void ExpectTip(std::string_view tapped, const std::string& key) const;

    // For a restart: runs `run` in a process of its own, where it may start the game on this test's save folder.
    // Call it before the game has started here. What fails there fails the test, and its text comes back.
    template <class F>
    std::string InChild(F run) {
        return RunChildren(
                   1, [&](int) { return TextFrom(run); }, false)
            .front();
    }
    // For a kill: runs `run` in a process of its own, which then ends on the spot, as a phone ends a game, and leaves
    // the save as its last finished frame stored it. Call it before the game has started here.
    template <class F>
    void KilledInChild(F run) {
        RunKilled([&] { run(); });
    }
    // For many seeds: run(1) to run(count), side by side in processes of their own, each with `options.seed` set to
    // that number and a save folder to itself.
    template <class F>
    std::vector<std::string> ForSeeds(int count, F run) {
        return RunChildren(
            count, [&](int seed) { return TextFrom([&] { return run(seed); }); }, true);
    }

    const TempFolder folder;  // the save folder
    HarnessOptions options;

private:
    template <class F>
    static std::string TextFrom(F run) {
        if constexpr (std::is_void_v<decltype(run())>) {
            return run(), "";
        } else {
            return run();
        }
    }

    std::vector<std::string> RunChildren(int count, const std::function<std::string(int)>& run, bool separateGames);
    void RunKilled(const std::function<void()>& run);

    std::unique_ptr<Harness> _game;
    bool _started = false;
};

// The panels of that name on the main canvas, oldest first.
std::vector<Ref<Node>> Panels(std::string_view name);
