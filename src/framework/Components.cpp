#include "framework/Components.h"

#include "engine/scene/Registry.h"

void RegisterFrameworkComponents() {
}
