#pragma once

// The process-wide settings of the picture.
struct Quality {
    enum class Shadows { Off, Hard };

    static inline int pixelLightCount = 1;  // at 0 the sun casts no shadows
    static inline Shadows shadows = Shadows::Hard;
    static inline float shadowDistance = 40;  // what is farther from the camera casts none
};
