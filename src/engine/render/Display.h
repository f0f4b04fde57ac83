#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Screen.h"

class Renderer;
class RenderTarget;
struct SDL_Window;

// A window of the system, or a stand-in that nobody sees, with the graphics device that draws into it. There is one
// at a time. Opening one throws, with the reason in one line, when there is no display or no OpenGL ES 3.0.
class Display {
public:
    static std::unique_ptr<Display> OpenWindow(const std::string& title);
    // The one that is open; without any, an unseen one that stays for the rest of the process.
    static Display& Get();

    ~Display();

    // Compiles the shaders on another thread, so that the game can load meanwhile. The first picture waits for it.
    void StartPreparing();

    // Draws what the main camera sees and the canvases, fitted into the window.
    void Present();
    // Draws the same, and waits until the device has finished.
    void DrawAndWait();
    TexturePtr Capture(const Camera* camera, bool transparent);
    DrawStats stats();

    // Where the picture lies in a surface of that size: as large as fits, in the middle.
    static Rect Fit(Vec2 surface);
    // In the units of the system's pointer, which on a dense display are more than a pixel.
    Vec2 windowSize() const;

private:
    Display(const std::string& title, bool visible);

    void Open(const std::string& title, bool visible);
    void Close();
    Renderer& renderer();
    const RenderTarget& DrawNext();
    Vec2 surfaceSize() const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<Renderer> _renderer;
    std::future<void> _preparing;  // has the context meanwhile
};
