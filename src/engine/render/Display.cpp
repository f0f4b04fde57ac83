/*
 * Owns the SDL window, its OpenGL ES context and the renderer. Present sizes the screen to the
 * window, draws a frame into the renderer's target and copies it to the middle of the window;
 * Capture reads the pixels into a texture instead. StartPreparing lends the context to a thread
 * that builds the renderer, and renderer() takes it back, so all drawing must go through
 * renderer(). One display can be open at a time.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include <stdexcept>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/gl/Renderer.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end; otherwise all that its globals hold would be counted as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace {

constexpr float kShareOfDesktop = 0.92f;  // leaves room for the title bar
constexpr int kSmallestHeight = 160;

Display* sOpen = nullptr;

[[noreturn]] void Fail(const std::string& problem) {
    throw std::runtime_error(problem + ": " + SDL_GetError());
}

void StartVideo(bool visible) {
    if (!visible) {
        // The override outranks an SDL_VIDEODRIVER set in the environment, which would win over a
        // plain hint.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves SIGINT and SIGTERM their usual effect; SDL would turn them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
#ifdef __LINUX__
    // Wayland cannot work without that folder, and trying it would print a complaint of its own.
    if (visible && !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
#endif
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
    // SDL falls back on a driver that shows nothing, which will do only when it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("there is no display");
    }
}

// A window that nobody sees need not fit the desktop, and is prepared at the size that it will be drawn in.
Vec2 FirstWindowSize(bool visible) {
    Vec2 room(Screen::kDefaultWidth, Screen::kDefaultHeight);
    // If the default size is no smaller, a usable desktop of 1000 by 800 leaves room for 920 by
    // 736, in which Fit places a window of 414 by 736.
    if (SDL_Rect desktop; visible && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        room = glm::min(room, Vec2(desktop.w, desktop.h) * kShareOfDesktop);
    }
    return Display::Fit(room).size();
}

// The threads that prepared the first picture leave heaps behind that no other thread would use.
void GiveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Divides the colour by its alpha: 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 has
// nothing to divide by and 255 would change nothing. The cap is for a colour greater than its
// alpha, which would not fit in a byte.
void Unpremultiply(std::span<uint8_t> row) {
    for (size_t i = 0; i < row.size(); i += 4) {
        const int alpha = row[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (size_t c = i; c < i + 3; ++c) row[c] = static_cast<uint8_t>(std::min(row[c] * 255 / alpha, 255));
    }
}

}  // namespace

std::unique_ptr<Display> Display::OpenWindow(const std::string& title) {
    return std::unique_ptr<Display>(new Display(title, true));
}

Display& Display::Get() {
    // The hidden display is made at the first call without a window and lasts until the program
    // ends. It counts as open, so OpenWindow throws from then on.
    if (sOpen) return *sOpen;
    static Display unseen("", false);
    return unseen;
}

Display::Display(const std::string& title, bool visible) {
    if (sOpen) throw std::logic_error("a display is already open");
    // No destructor runs for a constructor that throws, so Close has to free what Open had made by
    // then. `sOpen` is set only after success, which leaves another attempt possible.
    try {
        Open(title, visible);
    } catch (...) {
        Close();
        throw;
    }
    sOpen = this;
}

Display::~Display() {
    Close();
    sOpen = nullptr;
}

void Display::Open(const std::string& title, bool visible) {
    StartVideo(visible);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The window only receives finished pictures, so it needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size(FirstWindowSize(visible));
    const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    // Without a window the context stays null, so one check covers both failures.
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("there is no OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(_window, RoundToInt(kSmallestHeight * Camera::kAspect), kSmallestHeight);
    if (visible) SDL_GL_SetSwapInterval(1);
}

void Display::StartPreparing() {
    const glm::ivec2 size(Fit(surfaceSize()).size());
    // A context can be current on one thread only, so this one lets go before the worker takes it.
    SDL_GL_MakeCurrent(_window, nullptr);
    _preparing = std::async(std::launch::async, [this, size] {
        if (SDL_GL_MakeCurrent(_window, _context) != 0) return;  // then the first picture does it all
        const auto letGo = [this](void*) {
            SDL_GL_MakeCurrent(_window, nullptr);
            SDL_TLSCleanup();  // which SDL does by itself only for the threads that it starts
        };
        // Lets go of the context on every way out, an exception from the renderer included, so
        // that the waiting thread can take it back.
        const std::unique_ptr<void, decltype(letGo)> held(_context, letGo);
        _renderer = std::make_unique<Renderer>();
        _renderer->Rehearse(size.x, size.y);
    });
}

Renderer& Display::renderer() {
    // The future is valid until get(), so this happens once. The context is taken back before
    // get(), which may rethrow the worker's exception; a later call then finds it in place.
    if (_preparing.valid()) {
        _preparing.wait();
        SDL_GL_MakeCurrent(_window, _context);
        _preparing.get();
    }
    // Reached when nothing was prepared, or when the worker could not take the context.
    if (!_renderer) _renderer = std::make_unique<Renderer>();
    return *_renderer;
}

void Display::Close() {
    // The worker uses this object, so it must end first. Its exception, if any, is not asked for
    // here.
    if (_preparing.valid()) {
        _preparing.wait();
        SDL_GL_MakeCurrent(_window, _context);
    }
    // Goes while the context is current, since its graphics objects live there. Each step here
    // copes with a display that was only partly opened.
    _renderer.reset();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rect Display::Fit(Vec2 surface) {
    // The largest upright 9:16 picture that fits, centred. A surface of 900 by 2000 gives a height
    // of min(2000, 1600), so 900 by 1600 with its corner at (0, 200). At least one pixel remains
    // each way, even for an empty surface.
    const float height = std::min(surface.y, surface.x / Camera::kAspect);
    const Vec2 size = glm::max(glm::round(Vec2(height * Camera::kAspect, height)), Vec2(1));
    const Vec2 corner = glm::floor((surface - size) / 2.0f);
    return {corner, corner + size};
}

Vec2 Display::windowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

// In pixels, of which a high-density screen can have several to each unit of windowSize().
Vec2 Display::surfaceSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

const RenderTarget& Display::DrawNext() {
    const Frame frame = Frame::Gather(Camera::Main().Get());
    // Asked before renderer() is called, which uses the future up.
    const bool isFirst = _preparing.valid();
    const RenderTarget& picture = renderer().Draw(frame, Screen::width(), Screen::height(), false);
    if (isFirst) GiveBackFreeMemory();
    return picture;
}

void Display::Present() {
    const glm::ivec2 surface(surfaceSize());
    const Rect place = Fit(surface);
    const glm::ivec2 from(place.min), to(place.max), size = to - from;
    // Must precede DrawNext, which draws at the screen's size.
    Screen::SetSize(size.x, size.y);
    const RenderTarget& picture = DrawNext();

    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    // Needed only for the bars beside the picture; without bars the copy covers everything.
    if (size != surface) glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, size.x, size.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(_window);
}

void Display::DrawAndWait() {
    DrawNext();
    glFinish();
}

TexturePtr Display::Capture(const Camera* camera, bool transparent) {
    auto texture = std::make_shared<Texture>(Screen::width(), Screen::height());
    const int width = texture->width(), height = texture->height();
    // Bound because glReadPixels reads from the current framebuffer.
    renderer().Draw(Frame::Gather(camera), width, height, transparent).Bind();
    std::vector<uint8_t> pixels(texture->pixels().size());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (const GLenum error = glGetError()) {
        throw std::runtime_error("the graphics device reports error " + std::to_string(error));
    }

    const size_t rowBytes = pixels.size() / height;
    for (int y = 0; y < height; ++y) {
        const auto row = std::span(pixels).subspan(y * rowBytes, rowBytes);
        Unpremultiply(row);
        // OpenGL gives the bottom row first, so the rows are written in reverse: of 4, row 0 goes
        // to y = 3.
        texture->Write({0, height - 1 - y, width, 1}, row);
    }
    return texture;
}

DrawStats Display::stats() {
    // May have to wait for the preparation, or build the renderer, when nothing has been drawn
    // yet.
    return renderer().stats();
}
