/*
 * Runs the game in a desktop window: it makes the window, the host and the engine, registers the
 * components, loads the first scene and then runs frames until the window or the host asks to
 * quit.
 */
#include <CLI/CLI.hpp>

#include "app/AppInfo.h"
#include "app/Components.h"
#include "app/DesktopHost.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"

namespace {

constexpr char kTitle[] = "Tennis Duel";

void Run(Window& window, Engine& engine, DesktopHost& host) {
    while (!window.closeRequested() && !host.quitRequested()) {
        const float realDelta = window.AwaitFrame(engine.targetFrameRate);
        window.PollEvents(engine.input());
        host.RunFrame(engine, realDelta, window.minimised());
        window.Present();
    }
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app(kTitle);
    CLI11_PARSE(app, argc, argv);

    Window window(kTitle);
    const auto host = std::make_shared<DesktopHost>();
    Outside outside = DesktopOutside("tennis-duel");
    outside.packageId = kPackageId;
    outside.host = host;
    Engine engine(std::move(outside));
    RegisterGameComponents();
    engine.Start("Launch");
    Run(window, engine, *host);
    // Shutdown is called here and not left to the destructor because its result becomes the exit
    // code: a save that could not be written ends in EXIT_FAILURE.
    return engine.Shutdown() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    ReportNotice(error.what());
    return EXIT_FAILURE;
}
