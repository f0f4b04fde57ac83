/*
 * Runs the game inside a GoogleTest fixture. The options are set first, a Start method builds the
 * Harness from them, and Stop quits it and turns engine errors nobody took into test failures.
 * _started stays set after Stop, so a process gets one game. Work that needs a restart, a kill or
 * many seeds goes to child processes, which must begin before a game has started here.
 */
#include "harness/GameTest.h"

#include <csignal>
#include <stdexcept>

#include "framework/config/Tables.h"
#include "framework/ui/PanelManager.h"
#include "support/ChildProcess.h"

namespace {

// The launch scene is loaded, it loads the game scene, and that one's components start.
constexpr int kStartUpFrames = 3;

// Counts the results recorded so far for the running test. Callers compare it with an earlier
// count, so a failure from before the child began is not blamed on the child.
int FailureCount() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

}  // namespace

GameTest::GameTest() {
    options.dataFolder = folder.path();
    options.set["enableGuide"] = "false";
}

GameTest::~GameTest() {
    Stop();
}

Harness& GameTest::Start() {
    // The flag is set before the Harness is built, so a start that throws cannot be tried again
    // either.
    if (std::exchange(_started, true)) throw std::logic_error("the game starts once in a process: use InChild");
    _game = std::make_unique<Harness>(options);
    if (!options.scene.empty()) _game->Step(kStartUpFrames);
    return *_game;
}

Harness& GameTest::StartEmpty() {
    options.scene.clear();
    return Start();
}

Harness& GameTest::game() const {
    if (!_game) throw std::logic_error("the game is not running");
    return *_game;
}

void GameTest::Stop() {
    if (!_game) return;
    // Quitting comes before the errors are collected, so that those raised while shutting down
    // fail the test too.
    _game->Quit();
    for (const std::string& error : _game->TakeErrors()) ADD_FAILURE() << "Engine error: " << error;
    _game.reset();
}

void GameTest::Deliver(std::initializer_list<const char*> messages) const {
    for (const char* message : messages) {
        game().Message(message);
        game().Step();
    }
}

void GameTest::ExpectTip(std::string_view tapped, const std::string& key) const {
    game().Tap(tapped);
    EXPECT_EQ(game().TextOf("TipPanel/Text"), StringTemplate::Dic().at(key).text);
    EXPECT_TRUE(game().StepUntil([&] { return !game().Find("TipPanel"); }));
}

std::vector<std::string> GameTest::RunChildren(int count, const std::function<std::string(int)>& run,
                                               bool separateGames) {
    if (_started) throw std::logic_error("a child would inherit the state of the game that has started here");
    return RunInChildProcesses(count, [&](int index) {
        const int earlierFailures = FailureCount();
        if (separateGames) {
            // These changes stay in the child. Index 2 gets seed 3 and the subfolder "3".
            options.seed = index + 1;
            options.dataFolder = folder / std::to_string(options.seed);
        }
        SCOPED_TRACE("in a child process with seed " + std::to_string(options.seed));
        const std::string text = run(index + 1);
        // Stopping here lets errors from the shutdown count in the comparison below. The exception
        // then carries the failure out, since the parent has its own copy of the test result.
        Stop();
        if (FailureCount() > earlierFailures) throw std::runtime_error("see the failures above");
        return text;
    });
}

void GameTest::RunKilled(const std::function<void()>& run) {
    if (_started) throw std::logic_error("a child would inherit the state of the game that has started here");
    ChildProcess child([&]() -> std::string {
        const int earlierFailures = FailureCount();
        run();
        if (FailureCount() > earlierFailures) throw std::runtime_error("see the failures above");
        // SIGKILL cannot be caught, so neither Stop nor a destructor runs. A failed check throws
        // before this and ends the child with another message.
        std::raise(SIGKILL);
        return "";
    });
    try {
        child.Wait();
        ADD_FAILURE() << "The child process was not killed";
    } catch (const std::runtime_error& error) {
        // Wait reports the kill as an exception, so the expected outcome is an error text ending
        // in "signal 9"; another text is a real failure.
        const std::string killed = "signal " + std::to_string(SIGKILL);
        if (!std::string_view(error.what()).ends_with(killed)) ADD_FAILURE() << error.what();
    }
}

std::vector<Ref<Node>> Panels(std::string_view name) {
    std::vector<Ref<Node>> panels;
    for (Node* panel : PanelManager::MainCanvas()->children()) {
        if (panel->name() == name) panels.push_back(panel);
    }
    return panels;
}
