#include "engine/render/Screen.h"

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
