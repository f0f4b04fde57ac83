/*
 * Sets up the framework on a recording host and turns the calls that reach the host into text that
 * tests can compare. StartWith restarts the engine, registers the components and creates the
 * application and the canvases; the constructor runs it once, and a test may run it again. Pointer
 * and Message feed in an event and run a frame, after which TakeCalls and TimesPlayed tell what
 * came of it.
 */
#include "framework/FrameworkTest.h"

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Canvas.h"
#include "framework/Components.h"
#include "framework/config/Tables.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/sound/Sound2DKey2AudioProxy.h"

namespace {

// Writes an argument so that its type shows: without the suffix, 3 and 3L would look alike, and
// without the quotes, a missing text and the text null.
struct ArgumentWriter {
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(std::int32_t number) const { return fmt::format("{}", number); }
    std::string operator()(std::int64_t number) const { return fmt::format("{}L", number); }
    std::string operator()(float number) const { return fmt::format("{}f", number); }
    std::string operator()(const HostText& text) const { return text ? "'" + *text + "'" : "null"; }
};

}  // namespace

FrameworkTest::FrameworkTest() {
    Audio::clipPlayed = Bind(this, &FrameworkTest::NoteClip);
    SampleSound2D::OnKey2Audio = &Sound2DKey2AudioProxy::OnKey2Audio;
    host->adverts = AdvertMode::Manual;
    StartWith(DefaultOutside());
}

FrameworkTest::~FrameworkTest() {
    // The callback is bound to this object but stored outside it, so it must not outlive it.
    Audio::clipPlayed = {};
}

void FrameworkTest::StartWith(Outside outside) {
    outside.host = host;
    Restart(std::move(outside));
    RegisterFrameworkComponents();
    Registry::Add<VexaApplicationImp>();
    app = scene().Create("Application").Add<VexaApplicationImp>();
    canvas = scene().Create("Canvas");
    canvas->Add<Canvas>();
    scene().Create("UpCanvas").Add<Canvas>().order = 1;
}

void FrameworkTest::Pointer(PointerInput::Kind kind, Vec2 point) {
    engine().input().QueuePointer({kind, point});
    Step();
}

void FrameworkTest::Message(std::string name, std::string text) {
    host->Send(std::move(name), std::move(text));
    Step();
}

std::vector<std::string> FrameworkTest::TakeCalls() {
    constexpr const char* kResults[] = {"", "bool ", "text "};
    std::vector<std::string> calls;
    for (const HostCall& call : host->calls()) {
        EXPECT_EQ(call.className, "com.vexaplay.UBridge");
        std::vector<std::string> arguments;
        for (const HostArgument& each : call.arguments) arguments.push_back(std::visit(ArgumentWriter(), each));
        calls.push_back(
            fmt::format("{}{}({})", kResults[static_cast<int>(call.returns)], call.method, fmt::join(arguments, ", ")));
    }
    // Without this, the next asking would return the same calls again.
    host->ForgetCalls();
    return calls;
}

int FrameworkTest::TimesPlayed(const std::string& soundKey) const {
    // Counting goes by clip path, so keys that share a clip are counted together. An unknown key
    // throws.
    return static_cast<int>(std::ranges::count(_clips, SoundTemplate::Dic().at(soundKey).ClipPath));
}
