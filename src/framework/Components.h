#pragma once

// Adds the framework's components to the registry.
void RegisterFrameworkComponents();
