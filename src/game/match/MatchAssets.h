#pragma once

// Loads all that a match makes as it goes, so that no rally waits for a file.
void PreloadMatchAssets();
