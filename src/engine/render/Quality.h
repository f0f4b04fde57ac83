#pragma once

// The process-wide settings of the picture.
struct Quality {
    enum class Shadows { Off, Hard };
    // Filtered edges are a little softer, and on a software rasteriser much cheaper.
    enum class Edges { Multisampled, Filtered };

    static inline int pixelLightCount = 1;            // at 0 the sun casts no shadows
    static inline Edges edges = Edges::Multisampled;  // the window lowers it when it cannot keep its rate
    static inline Shadows shadows = Shadows::Hard;
    static inline float shadowDistance = 40;  // what is farther from the camera casts none
};
