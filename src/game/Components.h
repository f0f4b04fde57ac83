#pragma once

// Adds the start-up object, the tuning asset and the components of the court to the registry.
void RegisterCourtComponents();
