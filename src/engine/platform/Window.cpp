#include "engine/platform/Window.h"

#include <SDL.h>

#include <thread>
#include <utility>

#include "engine/platform/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Quality.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float kLongestFrame = 0.1f;
constexpr int kMinimisedRate = 10;
constexpr float kLateFrame = 1.08f;  // of the time that a frame should take
constexpr int kLateFramesBorne = 45;

}  // namespace

Window::Window(const std::string& title) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger is the pointer
    _display = Display::OpenWindow(title);
    _display->StartPreparing();
}

Window::~Window() = default;

float Window::AwaitFrame(int framesPerSecond) {
    const int rate = _minimised ? kMinimisedRate : framesPerSecond;
    if (rate > 0) {
        // Counting from when the last frame was due keeps the rate exact; time that was lost is not made up.
        _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(_due);
    }
    const Clock::time_point before = std::exchange(_lastFrame, Clock::now());
    const float seconds = std::chrono::duration<float>(_lastFrame - before).count();
    if (rate > 0) NotePace(seconds * static_cast<float>(rate) > kLateFrame);
    return std::min(seconds, kLongestFrame);
}

// In a game of timing the rate matters more than the finest edges. A few late frames, as on loading, change nothing.
void Window::NotePace(bool late) {
    _lateFrames = std::max(_lateFrames + (late ? 1 : -1), 0);
    if (_lateFrames > kLateFramesBorne) Quality::edges = Quality::Edges::Filtered;
}

void Window::PollEvents(Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, input);
}

void Window::Present() {
    if (!_minimised) _display->Present();
}

void Window::Handle(const SDL_Event& event, Input& input) {
    using enum PointerInput::Kind;
    switch (event.type) {
        case SDL_QUIT: _closeRequested = true; break;
        case SDL_APP_WILLENTERBACKGROUND: _minimised = true; break;
        case SDL_APP_DIDENTERFOREGROUND: _minimised = false; break;
        case SDL_WINDOWEVENT:
            _minimised = SDL_GetWindowFlags(SDL_GetWindowFromID(event.window.windowID)) & SDL_WINDOW_MINIMIZED;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.QueuePointer(
                {event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, ToCanvas(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            // Like a finger, the pointer is only there while it presses.
            if (event.motion.state & SDL_BUTTON_LMASK)
                input.QueuePointer({Move, ToCanvas(event.motion.x, event.motion.y)});
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (!event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) input.QueueBackKey();
            if (!event.key.repeat && key == SDLK_F5) input.QueueReloadKey();
            break;
        }
        default: break;
    }
}

Vec2 Window::ToCanvas(int x, int y) const {
    const Vec2 window = _display->windowSize();
    const Rect picture = Display::Fit(window);
    const Vec2 pixelMiddle = Vec2(x, y) + 0.5f;
    return (Vec2(pixelMiddle.x, window.y - pixelMiddle.y) - picture.min) / picture.size() * Canvas::kSize;
}
