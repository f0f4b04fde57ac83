#include <CLI/CLI.hpp>

#include "app/Components.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"

namespace {

constexpr char kTitle[] = "Tennis Duel";

void Run(Window& window, Engine& engine) {
    while (!window.closeRequested()) {
        const float realDelta = window.AwaitFrame(engine.targetFrameRate);
        window.PollEvents(engine.input());
        engine.SetBackground(window.minimised());
        engine.Frame(realDelta);
        window.Present();
    }
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app(kTitle);
    CLI11_PARSE(app, argc, argv);

    Window window(kTitle);
    Engine engine(DesktopOutside("tennis-duel"));
    RegisterGameComponents();
    engine.Start("Launch");
    Run(window, engine);
} catch (const std::exception& error) {
    ReportNotice(error.what());
    return EXIT_FAILURE;
}
