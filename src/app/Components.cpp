#include "app/Components.h"

#include "engine/scene/Registry.h"

void RegisterGameComponents() {
}
