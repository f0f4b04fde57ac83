#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/RecordingHost.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "harness/HarnessOptions.h"
#include "support/TempFolder.h"

class Engine;

// The whole game in this process, with its real assets, on a manual clock and the recording host. There is one at a
// time, and since the game's state is process-wide, one for each process. What cannot be done throws.
class Harness {
public:
    struct SoundEvent {
        std::string clip;
    };
    struct ErrorEvent {
        std::string text;
    };
    using Event = std::variant<HostCall, SoundEvent, ErrorEvent>;

    // What a node shows, as far as it has the components for it.
    struct Look {
        std::optional<std::string> text, sprite, state;
        std::optional<float> fill;
        std::optional<Rect> rect;  // in canvas units from the lower left
    };
    struct Stats {
        int nodes = 0, tweens = 0, routines = 0;

        bool operator==(const Stats&) const = default;
    };

    // Starts the game, and runs no frame.
    explicit Harness(const HarnessOptions& options = {});
    ~Harness();
    // Shuts down as closing the window does; only the events are left to look at. The destructor does so too.
    void Quit();

    // --- Running frames. Seconds are of real time.

    int fps() const { return _fps; }
    std::int64_t framesRun() const { return _framesRun; }
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // False when `done` has not come true within the time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10);
    // Presses the middle of the node through the ordinary hit test, runs a frame, releases, and runs another. Gives
    // the name of the node that handled the press.
    std::optional<std::string> Tap(std::string_view path);

    // Runs at the end of every frame.
    std::function<void()> afterFrame;

    // --- Input, for the next frame. Points are canvas units from the lower left.

    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up(Vec2 point);
    void PressBack();
    void Message(std::string name, std::string text = {}) { _host->Send(std::move(name), std::move(text)); }

    // --- The outside

    void SetBackground(bool inBackground);
    void MoveClock(double seconds) { _clockStart = _clockStart.AddSeconds(seconds); }
    void SetAdverts(AdvertMode mode) { _host->adverts = mode; }
    RecordingHost& host() const { return *_host; }
    SaveStore& store() const;

    // --- Looking. A path is names joined by "/": the first is a root, or else the first found below the roots, and
    // each further one is looked for below the last. Inactive nodes count, and "#2" is child number 2.

    Ref<Node> Find(std::string_view path) const;
    Node& Get(std::string_view path) const;
    // False too for a node that is not there.
    bool IsActive(std::string_view path) const;
    Look LookOf(std::string_view path) const;
    std::string TextOf(std::string_view path) const;
    Stats stats() const;
    // Draws the present frame into a PNG file.
    DrawStats Shot(const std::string& file);

    // What has happened since the last asking, oldest first.
    std::vector<Event> TakeEvents() { return std::exchange(_events, {}); }
    // These two take their own kind, and leave the rest.
    std::vector<std::string> TakeSounds();
    std::vector<std::string> TakeErrors();

    // No control of the home screen leads there.
    void OpenTournament();

private:
    Outside MakeOutside(const HarnessOptions& options);
    void NoteSound(const std::string& clip);

    TempFolder _scratch;
    int _fps;
    DateTime _clockStart;
    std::int64_t _framesRun = 0;
    std::vector<Event> _events;
    std::shared_ptr<RecordingHost> _host = std::make_shared<RecordingHost>();
    std::unique_ptr<Engine> _engine;
};
