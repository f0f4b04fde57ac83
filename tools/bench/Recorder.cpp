/*
 * Times frames and sums up their cost by stage. The caller ends each frame with EndFrame, which
 * draws it, measures it, files the cost under the name of the current stage and starts the next
 * measurement through BeginFrame. The very first frame is kept apart as the start-up figure.
 * Report prints the stages, merges them into a total and compares that with the targets, so it
 * needs at least one frame after the first.
 */
#include "bench/Recorder.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>

#include "engine/platform/Files.h"
#include "engine/render/Display.h"
#include "engine/scene/Resources.h"

namespace {

// The targets, for the software rasteriser at 540×960. Times are milliseconds.
constexpr double kUsualFrame = 16.7, kLongestFrame = 50, kFirstFrame = 420;
constexpr int kUsualShare = 99;
constexpr int kMostMegabytes = 160;
constexpr DrawStats kRallyBudget{.drawCalls = 120, .triangles = 60'000};

constexpr char kRow[] = "  {:<12}{:>7}{:>8}{:>8}{:>9}{:>11}{:>7}{:>11}{:>9}{:>7}\n";
constexpr size_t kFrameOfShot = 50;  // when a screen has finished coming in

// Sorts its own copy. 200 values at 99 % give entry 198; at 100 % the entry 200 is cut back to
// 199, the largest. An empty list throws from at().
double Percentile(std::vector<double> values, int share) {
    std::ranges::sort(values);
    return values.at(std::min(values.size() * share / 100, values.size() - 1));
}

// Linux gives ru_maxrss in kilobytes, hence the division. It is the peak since the process began
// and does not fall when memory is released.
int PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<int>(usage.ru_maxrss / 1024);
}

}  // namespace

double ProcessorTime() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

bool PrintFigure(const std::string& figure, const std::string& target, bool met) {
    fmt::print("  {} (target: {}){}\n", figure, target, met ? "" : "  MISSED");
    return met;
}

Recorder::Recorder(Options options) : _options(std::move(options)) {
    Display::Get().StartPreparing();
}

void Recorder::EndFrame(const std::function<std::string()>& stageNow) {
    Display::Get().DrawAndWait();
    const double time = std::chrono::duration<double, std::milli>(Clock::now() - _frameStart).count();
    // Zero means that no frame has been drawn yet. The first one is counted from the program's
    // start and stays out of the stages, so loading does not spoil their longest frame.
    if (_firstFrame == 0) {
        _firstFrame = _options.loadTime + time;
        return BeginFrame();
    }

    const DrawStats stats = Screen::stats();
    // A frame is a stage with one entry, so the same Add joins frames to stages and stages to the
    // total.
    const Stage frame{.times = {time},
                      .processorTime = ProcessorTime() - _processorTimeBefore,
                      .mostDraws = stats.drawCalls,
                      .triangles = {static_cast<double>(stats.triangles)},
                      .filesRead = Resources::filesRead() - _filesReadBefore};
    Stage& stage = StageNamed(stageNow());
    stage.Add(frame);
    if (_options.slowFrame > 0 && time > _options.slowFrame) {
        fmt::print("  {:.1f} ms in frame {} of {}, which read {} files\n", time, stage.times.size(), stage.name,
                   frame.filesRead);
    }
    // Equality gives one picture a stage, at its 50th frame counted over all its visits; a shorter
    // stage leaves none.
    if (!_options.shotFolder.empty() && stage.times.size() == kFrameOfShot) {
        ReplaceFile(fmt::format("{}/{}.png", _options.shotFolder, stage.name), Screen::Capture()->EncodePng());
    }
    // Comes last, so that naming the stage, listing a slow frame and writing a picture are not
    // charged to the next frame.
    BeginFrame();
}

void Recorder::BeginFrame() {
    _filesReadBefore = Resources::filesRead();
    _processorTimeBefore = ProcessorTime();
    _frameStart = Clock::now();
}

Recorder::Stage& Recorder::StageNamed(const std::string& name) {
    const auto found = std::ranges::find(_stages, name, &Stage::name);
    return found != _stages.end() ? *found : _stages.emplace_back(Stage{name});
}

bool Recorder::Report() const {
    Stage all{"all"};
    fmt::print(kRow, "ms", "frames", "median", "99 %", "longest", "processor", "draws", "triangles", "at most",
               "files");
    for (const Stage& stage : _stages) {
        stage.Print();
        all.Add(stage);
    }
    if (_stages.size() > 1) all.Print();

    const double usual = Percentile(all.times, kUsualShare), longest = Percentile(all.times, 100);
    bool met = PrintFigure(fmt::format("{} % of frames within {:.1f} ms", kUsualShare, usual),
                           fmt::format("{}", kUsualFrame), usual <= kUsualFrame);
    // This is &= rather than a short-circuiting &&, so the remaining figures are still printed
    // after a miss.
    met &= PrintFigure(fmt::format("longest frame {:.1f} ms", longest), fmt::format("{}", kLongestFrame),
                       longest <= kLongestFrame);
    met &= PrintFigure(fmt::format("first frame after {:.0f} ms", _firstFrame), fmt::format("{}", kFirstFrame),
                       _firstFrame <= kFirstFrame);
    met &= PrintFigure(fmt::format("at most {} MB resident", PeakMegabytes()), fmt::format("{}", kMostMegabytes),
                       PeakMegabytes() <= kMostMegabytes);
    for (const Stage& stage : _stages) {
        if (stage.name != "rally" && stage.name != "stand-in") continue;
        // The budget is for the arena and both figures; a dash's after-images come on top for a moment.
        const int draws = stage.mostDraws, triangles = static_cast<int>(Percentile(stage.triangles, 50));
        // Draws are held to their maximum but triangles to their median, so a short burst of
        // triangles does not fail the run.
        met &= PrintFigure(
            fmt::format("{}: at most {} draws, and {} triangles in the median frame", stage.name, draws, triangles),
            fmt::format("{} and {}", kRallyBudget.drawCalls, kRallyBudget.triangles),
            draws <= kRallyBudget.drawCalls && triangles <= kRallyBudget.triangles);
    }
    return met;
}

// The name stays as it is. Processor time is kept as a sum, and Print divides it by the number of
// frames.
void Recorder::Stage::Add(const Stage& other) {
    times.insert(times.end(), other.times.begin(), other.times.end());
    processorTime += other.processorTime;
    mostDraws = std::max(mostDraws, other.mostDraws);
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
    filesRead += other.filesRead;
}

void Recorder::Stage::Print() const {
    const auto ms = [](double time) { return fmt::format("{:.1f}", time); };
    fmt::print(kRow, name, times.size(), ms(Percentile(times, 50)), ms(Percentile(times, kUsualShare)),
               ms(Percentile(times, 100)), ms(processorTime / static_cast<double>(times.size())), mostDraws,
               Percentile(triangles, 50), Percentile(triangles, 100), filesRead);
}
