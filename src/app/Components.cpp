#include "app/Components.h"

#include "engine/scene/Registry.h"
#include "framework/Components.h"
#include "game/record/GameSetting.h"

void RegisterGameComponents() {
    RegisterFrameworkComponents();
    Registry::Add<GameSetting>();
}
