#include "app/Components.h"

#include "engine/scene/Registry.h"
#include "framework/Components.h"

void RegisterGameComponents() {
    RegisterFrameworkComponents();
}
