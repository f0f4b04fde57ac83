/*
 * Runs the engine frame by frame on demand, feeds it input and gathers what comes out. Callbacks
 * set in the constructor put host calls, sounds and errors into one list in the order they happen,
 * and the Take methods draw from it. Down, Move, Up and PressBack just queue input, which waits
 * for a later Step. After Quit the engine is gone, so whatever reaches through it, such as Step,
 * Tap or store, must not be called.
 */
#include "harness/Harness.h"

#include <fmt/core.h>

#include <stdexcept>

#include "app/AppInfo.h"
#include "app/Components.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventRouter.h"
#include "game/record/GameSetting.h"

namespace {

// The predicate both copies the text and marks the event for removal. From sound a, error b, sound
// c, asking for sounds gives a and c and leaves b.
template <class Kind>
std::vector<std::string> TakeTexts(std::vector<Harness::Event>& events, std::string Kind::*text) {
    std::vector<std::string> texts;
    std::erase_if(events, [&](const Harness::Event& event) {
        const Kind* match = std::get_if<Kind>(&event);
        if (match) texts.push_back(match->*text);
        return match != nullptr;
    });
    return texts;
}

}  // namespace

Harness::Harness(const HarnessOptions& options) : _fps(options.fps), _clockStart(options.now) {
    if (_fps <= 0) throw std::invalid_argument("the frame rate must be positive");
    _host->onCall = [this](const HostCall& call) { _events.push_back(call); };
    _engine = std::make_unique<Engine>(MakeOutside(options));
    RegisterGameComponents();
    // The store is reached through the engine, so the values can go in no earlier than here, and
    // they must be there before Start for the first scene to find them.
    for (const auto& [key, value] : options.store) {
        if (const int* number = std::get_if<int>(&value)) {
            store().SetInt(key, *number);
        } else {
            store().SetString(key, std::get<std::string>(value));
        }
    }
    for (const auto& [name, value] : options.set) Registry::Set(GameSetting::Instance(), name, value);

    SetErrorListener([this](const std::string& text) { _events.push_back(ErrorEvent{text}); });
    Audio::clipPlayed += Bind(this, &Harness::NoteSound);
    if (!options.scene.empty()) _engine->Start(options.scene);
}

// The engine goes first, so that its shutdown is still recorded; then the callbacks, which are
// process-wide and hold this object, are taken off before it dies.
Harness::~Harness() {
    Quit();
    Audio::clipPlayed -= Bind(this, &Harness::NoteSound);
    SetErrorListener(nullptr);
}

void Harness::Quit() {
    _engine.reset();
}

Outside Harness::MakeOutside(const HarnessOptions& options) {
    Outside outside;
    outside.packageId = kPackageId;
    outside.assetFolder = options.assetFolder.empty() ? AssetsBesideExecutable() : options.assetFolder;
    outside.dataFolder = options.dataFolder.empty() ? _scratch / "data" : options.dataFolder;
    outside.cacheFolder = outside.dataFolder + "/cache";
    // The time is worked out from the whole count of frames, so rounding does not add up: at 60
    // fps, 90 frames read 1.5 seconds after the start. Step counts a frame before running it, so
    // the first one already sees 1/60 second.
    outside.wallClock = [this] { return _clockStart + TimeSpan(_framesRun * TimeSpan::kTicksPerSecond / _fps); };
    outside.seeds = SeedsFrom(options.seed);
    outside.language = options.language;
    outside.platform = options.platform;
    outside.host = _host;
    if (options.adjust) options.adjust(outside);
    return outside;
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        ++_framesRun;
        _engine->Frame(1.0f / static_cast<float>(_fps));
        if (afterFrame) afterFrame();
    }
}

void Harness::StepSeconds(double seconds) {
    Step(RoundToInt(seconds * _fps));
}

bool Harness::StepUntil(const std::function<bool()>& done, double seconds) {
    // The condition is asked before the first frame and again after the last: 0.05 seconds at 60
    // fps allow 3 frames and 4 askings.
    for (int framesLeft = RoundToInt(seconds * _fps); !done(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

std::optional<std::string> Harness::Tap(std::string_view path) {
    const Node& target = Get(path);
    if (!target.GetAbove<Canvas>()) throw std::invalid_argument(fmt::format("\"{}\" is on no canvas", path));
    const Vec2 point = Canvas::BoundsOf(target).center();

    // Nobody can touch an app in the background, and a press must not wait there for its return.
    if (_engine->inBackground()) {
        Step(2);
        return std::nullopt;
    }

    // A press may destroy the node that takes it, so the name of the likely one is noted first.
    const Ref<Node> likely = EventRouter::PressTargetAt(point);
    std::optional<std::string> hit = likely ? std::optional(likely->name()) : std::nullopt;
    Down(point);
    Step();
    if (const Ref<Node> taker = _engine->events().lastPressed()) {
        hit = taker->name();
    } else if (likely) {
        // The likely node still stands, yet nothing is recorded as pressed, so it did not take the
        // press. Had it gone too, the press would count as having destroyed it, and the name noted
        // before would stand.
        hit.reset();
    }
    Up(point);
    Step();
    return hit;
}

void Harness::Down(Vec2 point) {
    _engine->input().QueuePointer({PointerInput::Kind::Down, point});
}

void Harness::Move(Vec2 point) {
    _engine->input().QueuePointer({PointerInput::Kind::Move, point});
}

void Harness::Up(Vec2 point) {
    _engine->input().QueuePointer({PointerInput::Kind::Up, point});
}

void Harness::PressBack() {
    _engine->input().QueueBackKey();
}

void Harness::SetBackground(bool inBackground) {
    _engine->SetBackground(inBackground);
}

SaveStore& Harness::store() const {
    return _engine->store();
}

void Harness::NoteSound(const std::string& clip) {
    _events.push_back(SoundEvent{clip});
}

std::vector<std::string> Harness::TakeSounds() {
    return TakeTexts(_events, &SoundEvent::clip);
}

std::vector<std::string> Harness::TakeErrors() {
    return TakeTexts(_events, &ErrorEvent::text);
}

void Harness::OpenTournament() {
    if (!Get("HomePanel").Send("OnCompetitionClick")) throw std::runtime_error("the home screen did not answer");
}
