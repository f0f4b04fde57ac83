#pragma once

// Adds the framework's and the game's classes to the registry. Call it before the first scene is loaded.
void RegisterGameComponents();
