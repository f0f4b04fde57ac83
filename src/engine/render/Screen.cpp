/*
 * Keeps the picture's size in two process-wide variables, and passes captures and statistics on to
 * Display. SetSize stores the numbers as they come; nothing else here reacts to a change.
 */
#include "engine/render/Screen.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"

namespace {

int sWidth = Screen::kDefaultWidth;
int sHeight = Screen::kDefaultHeight;

}  // namespace

int Screen::width() {
    return sWidth;
}

int Screen::height() {
    return sHeight;
}

void Screen::SetSize(int width, int height) {
    sWidth = width;
    sHeight = height;
}

TexturePtr Screen::Capture() {
    return Display::Get().Capture(Camera::Main().Get(), false);
}

TexturePtr Screen::Capture(const Camera& camera, bool transparent) {
    return Display::Get().Capture(&camera, transparent);
}

DrawStats Screen::stats() {
    return Display::Get().stats();
}
