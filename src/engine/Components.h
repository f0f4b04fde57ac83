#pragma once

// Adds the engine's own components to the registry. The engine does this when it is made.
void RegisterEngineComponents();
