/*
 * Tries the real window and the built game on a private Xvfb display. The fixture starts the
 * server and points the environment at it and at a temporary home, which must happen before a
 * window or a game starts. Some tests run a Window in this process and act on it with xdotool; the
 * others start the game as a Command, read its output line by line and end it with a signal.
 */
#include "engine/platform/Window.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/DesktopHost.h"
#include "engine/platform/SaveStore.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

constexpr int kPatience = 1200;  // frames
constexpr char kTitle[] = "WindowTest";

// A shell command whose output can be read. It is asked to end when this object goes.
class Command {
public:
    // popen gives no process id, so the shell prints its own and then exec puts the command in its
    // place under the same id. A signal to that id therefore reaches the command itself.
    explicit Command(const std::string& command)
        : _output(popen(("echo $$; exec " + command).c_str(), "r")), _id(std::stoi(ReadLine())) {}
    Command(const Command&) = delete;
    ~Command() {
        // Null once Wait has run, so a finished command is neither signalled nor closed again.
        if (!_output) return;
        kill(_id, SIGTERM);
        pclose(_output);
    }

    // Empty at the end of the output.
    std::string ReadLine() {
        std::string line;
        // An int, because EOF must differ from every byte value. A blank line reads as empty too.
        for (int c; (c = std::fgetc(_output)) != EOF && c != '\n';) line += static_cast<char>(c);
        return line;
    }
    void Signal(int number) const { kill(_id, number); }
    // The exit status, or -1 when a signal ended it.
    int Wait() {
        while (std::fgetc(_output) != EOF) continue;
        // The output has been read to its end by now, so the command cannot hang on a full pipe.
        const int status = pclose(std::exchange(_output, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    // Must stay ahead of _id, whose initialiser reads the first line from this stream.
    FILE* _output;
    pid_t _id;
};

class WindowTest : public EngineTest {
protected:
    WindowTest() {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("WAYLAND_DISPLAY");
        // Xvfb writes its display number once it is ready, so this read also waits for the server.
        // A line of "5" becomes ":5".
        setenv("DISPLAY", (":" + _server.ReadLine()).c_str(), 1);
        setenv("XDG_DATA_HOME", _home.path().c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // The time limit passes signals and the exit status on.
    static std::string GameCommand() { return fmt::format("timeout --foreground 120 '{}' 2>&1", GAME_PROGRAM); }

    static void Perform(const std::string& actions) {
        // The search waits for a visible window of that title, and %1 in the actions stands for
        // it. A failed assertion leaves only this function, not the test.
        ASSERT_EQ(Command(fmt::format("xdotool search --sync --onlyvisible --name {} {}", kTitle, actions)).Wait(), 0);
    }

    // Runs whole frames until the condition holds, and gives up with false after kPatience of
    // them.
    bool RunUntil(Window& window, const std::function<bool()>& done) {
        for (int frame = 0; frame < kPatience; ++frame) {
            const float realDelta = window.AwaitFrame(60);
            window.PollEvents(engine().input());
            _host.RunFrame(engine(), realDelta, window.minimised());
            window.Present();
            if (done()) return true;
        }
        return false;
    }

    std::string dataFolder() const { return _home / "tennis-duel"; }

private:
    DesktopHost _host;
    TempFolder _home;
    Command _server{"Xvfb -displayfd 1 -noreset -screen 0 1200x800x24 2>/dev/null"};
};

TEST_F(WindowTest, AClickAndTheBackKeyArriveInAWindowOfAnyShape) {
    Window window(kTitle);
    Node& canvas = Make(R"(<Node><Canvas/><Node anchor="0.25 0.75" size="60"><Image/><Button/></Node></Node>)");
    int clicks = 0;
    canvas.GetBelow<Button>()->onClick += [&] { ++clicks; };
    // A single frame, since the condition holds at once.
    RunUntil(window, [] { return true; });
    EXPECT_THAT(Screen::height(), testing::AllOf(testing::Gt(600), testing::Le(800)));

    // The picture is now 360 by 640, with a bar of 320 on either side.
    Perform("windowsize %1 1000 640 windowmove %1 0 0");
    ASSERT_TRUE(RunUntil(window, [] { return Screen::height() == 640; }));
    EXPECT_EQ(Screen::width(), 360);
    // The button is a quarter of the way across the picture and a quarter down from its top: 320 +
    // 0.25 * 360 = 410, and 0.25 * 640 = 160.
    Perform("mousemove --window %1 410 160 click 1");
    EXPECT_TRUE(RunUntil(window, [&] { return clicks == 1; }));

    Perform("windowfocus --sync %1 key --window 0 Escape");
    EXPECT_TRUE(RunUntil(window, [&] { return engine().input().backKeyPressed(); }));
}

TEST_F(WindowTest, MinimisedTheGameIsInTheBackgroundAndALongFrameIsCapped) {
    Window window(kTitle);
    RunUntil(window, [] { return true; });
    // With no window manager, this is all that minimising comes to.
    Perform("windowunmap --sync %1");
    ASSERT_TRUE(RunUntil(window, [&] { return engine().inBackground(); }));
    // Perform would not do here: it searches visible windows only, and this one is unmapped.
    ASSERT_EQ(Command(fmt::format("xdotool search --name {} windowmap --sync %1", kTitle)).Wait(), 0);
    EXPECT_TRUE(RunUntil(window, [&] { return !engine().inBackground(); }));

    // Twice the cap, so the next frame must report exactly 0.1 seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(window.AwaitFrame(60), 0.1f);
}

// The game's first write is made to fail, so that it still has something to save when the signal comes.
TEST_F(WindowTest, ASignalEndsTheGameInOrderAndCommitsTheSave) {
    for (const int signal : {SIGINT, SIGTERM}) {
        std::filesystem::remove_all(dataFolder());
        // A folder under the name of the new save file makes the write fail.
        std::filesystem::create_directories(dataFolder() + "/save.new");
        Command game(GameCommand());
        // An empty line means that the output ended without the message, which fails the test
        // instead of looping for ever.
        for (std::string line; !line.starts_with("Cannot save");) {
            line = game.ReadLine();
            ASSERT_NE(line, "");
        }
        // With the folder gone, the save made at the signal can succeed.
        std::filesystem::remove(dataFolder() + "/save.new");
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_FALSE(SaveStore(dataFolder()).values().empty());
    }
}

TEST_F(WindowTest, ASaveThatCannotBeWrittenAtTheQuitIsNamedAndFailsTheExit) {
    std::filesystem::create_directories(dataFolder() + "/save.new");  // in the way of every write
    Command game(GameCommand());
    for (std::string line; !line.starts_with("Cannot save");) {
        line = game.ReadLine();
        ASSERT_NE(line, "");
    }
    // The folder is still in place, so the last attempt to save fails as well.
    game.Signal(SIGTERM);
    EXPECT_THAT(game.ReadLine(),
                testing::AllOf(testing::HasSubstr("Quitting without saving the changes to"),
                               testing::HasSubstr("ownRacketSkinIds"), testing::HasSubstr("Is a directory")));
    EXPECT_EQ(game.Wait(), EXIT_FAILURE);
    EXPECT_TRUE(SaveStore(dataFolder()).values().empty());
}

TEST_F(WindowTest, WithoutADisplayTheGameSaysSoInOneLineAndFails) {
    unsetenv("DISPLAY");
    Command game(GameCommand());
    EXPECT_THAT(game.ReadLine(), testing::HasSubstr("no display"));
    // Nothing follows the one line.
    EXPECT_EQ(game.ReadLine(), "");
    EXPECT_EQ(game.Wait(), EXIT_FAILURE);
}

}  // namespace
