#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Math.h"

class Display;
class Input;
union SDL_Event;

// The game's window: it brings in what the player does, shows the picture and keeps the pace.
class Window {
public:
    // Throws, with the reason in one line, when there is no display or no OpenGL ES 3.0.
    explicit Window(const std::string& title);
    ~Window();

    // Sleeps until the next frame is due, and gives the real time since the last, which is capped.
    float AwaitFrame(int framesPerSecond);
    // Queues the pointer and the back key.
    void PollEvents(Input& input);
    void Present();

    // By the window's own button, SIGINT or SIGTERM.
    bool closeRequested() const { return _closeRequested; }
    bool minimised() const { return _minimised; }

private:
    using Clock = std::chrono::steady_clock;

    void NotePace(bool late);
    void Handle(const SDL_Event& event, Input& input);
    Vec2 ToCanvas(int x, int y) const;

    std::unique_ptr<Display> _display;
    Clock::time_point _lastFrame = Clock::now(), _due = _lastFrame;
    int _lateFrames = 0;
    bool _closeRequested = false;
    bool _minimised = false;
};
