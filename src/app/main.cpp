#include "app/Components.h"
#include "engine/Engine.h"

int main() {
    Engine engine(DesktopOutside("tennis-duel"));
    RegisterGameComponents();
    engine.Start("Launch");
}
