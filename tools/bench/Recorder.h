#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Screen.h"

// Draws each frame of a run and keeps what it cost, from the end of the frame before it to the last pixel.
class Recorder {
public:
    struct Options {
        double loadTime = 0;  // milliseconds that the program took to get to main
        std::string shotFolder;
        double slowFrame = 0;  // milliseconds; frames that take longer are listed, unless it is 0
    };

    // Opens the display, as the game does before it loads.
    explicit Recorder(Options options);

    // `stageNow` names what is on the screen; asking it is not timed.
    void EndFrame(const std::function<std::string()>& stageNow);
    // Prints a line for each stage, and the figures of the whole. False when one misses its target.
    bool Report() const;

private:
    using Clock = std::chrono::steady_clock;

    struct Stage {
        std::string name;
        std::vector<double> times;  // milliseconds
        double processorTime = 0;
        int mostDraws = 0;
        std::vector<double> triangles;
        int filesRead = 0;

        void Add(const Stage& other);
        void Print() const;
    };

    void BeginFrame();
    Stage& StageNamed(const std::string& name);

    Options _options;
    std::vector<Stage> _stages;
    double _firstFrame = 0;
    Clock::time_point _frameStart = Clock::now();
    double _processorTimeBefore = 0;
    int _filesReadBefore = 0;
};

// Of this process so far, over all cores, in milliseconds.
double ProcessorTime();
// Prints a figure beside its target, and gives `met` back.
bool PrintFigure(const std::string& figure, const std::string& target, bool met);
