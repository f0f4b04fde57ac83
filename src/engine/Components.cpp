#include "engine/Components.h"

#include "engine/scene/Registry.h"

void RegisterEngineComponents() {
    Registry::Add<Node>();
}
