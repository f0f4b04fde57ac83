// Photographs templates and scenes into one PNG: see docs/rendering.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/Components.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "view/Studio.h"

namespace {

// In pixels; it limits the columns when none are asked for.
constexpr int kWidestSheet = 1920;

// What the command line asks for. The lists multiply each other in ListTakes, and the single
// default turn adds no pictures.
struct Request {
    std::vector<std::string> subjects, states;
    std::vector<float> times, turns{20};
    int strip = 0;
    int columns = 0;
    std::string output = "view.png";
    StudioOptions studio;
};

// The options write straight into the request and the outside settings during parsing, so both
// have to outlive the app's parse.
void AddOptions(CLI::App& app, Request& request, Outside& outside) {
    StudioOptions& studio = request.studio;
    // A point is one quoted word such as "0 1 5". It stays unset when the option is absent, which
    // Studio tells apart from a point at zero.
    const auto addPoint = [&](const char* name, std::optional<Vec3>& point, const char* help) {
        const auto parse = [&point](const std::string& text) { point = ValueFormat<Vec3>::Parse(text); };
        app.add_option_function<std::string>(name, parse, help);
    };
    const auto addList = [&](const char* name, auto& list, const char* help) {
        // Each use of the option takes a single word, so a subject after it is not swallowed.
        // Commas split that word: "0,90" gives two turns.
        app.add_option(name, list, help)->allow_extra_args(false)->delimiter(',');
    };
    app.add_option("subject", request.subjects, "Resource paths, folders of them ending in /, or .xml files")
        ->required();
    app.add_option("-o,--output", request.output, "The PNG to write");
    app.add_option("--height", studio.height, "Of one picture, in pixels");
    app.add_option("--columns", request.columns, "Pictures in a row of the sheet");
    addList("--turn", request.turns, "Degrees round a model, from its front at +z; a picture for each");
    app.add_option("--pitch", studio.pitch, "Degrees above a model");
    app.add_option("--zoom", studio.zoom, "Nearer to a model above 1")->check(CLI::PositiveNumber);
    app.add_option("--focus", studio.focus, "The node of a model to frame");
    addPoint("--camera", studio.camera, "\"x y z\": a phone's picture from there, instead of framing the subject");
    addPoint("--target", studio.target, "\"x y z\" to look at");
    app.add_option("--fov", studio.fieldOfView, "Degrees from the bottom of a phone's picture to its top");
    addList("--state", request.states, "Animator states; pictures for each");
    app.add_option("--animator", studio.animator, "The node at or below which the animator is");
    addList("--time", request.times, "Seconds into the state, or else of running; a picture for each");
    app.add_option("--strip", request.strip, "That many poses, from the start of each state to its end");
    addList("--with", studio.backdrops, "Templates to stand around the subject");
    addList("--show", studio.shown, "Nodes to activate");
    addList("--hide", studio.hidden, "Nodes to deactivate");
    addList("--attach", studio.attachments, "NODE=TEMPLATE: puts a copy below the node");
    // Has no delimiter, unlike the lists, so a value may contain commas; several settings repeat
    // the option.
    app.add_option("--set", studio.settings, "NODE:PROPERTY=VALUE or NODE:CLASS.PROPERTY=VALUE")
        ->allow_extra_args(false);
    app.add_flag("--canvas", studio.onCanvas, "Puts the subject on a canvas, as is done for all below UI/");
    app.add_option("--language", outside.language, "english, chinesesimplified, ...");
    app.add_option("--assets", outside.assetFolder, "The built assets");
}

std::vector<Take> ListTakes(const Request& request) {
    std::vector<Take> takes;
    for (const std::string& subject : request.subjects) {
        // A subject ending in a slash stands for the .xml resources that are listed under it.
        for (const std::string& path :
             subject.ends_with('/') ? Resources::List(subject, ".xml") : std::vector{subject}) {
            takes.push_back({path});
        }
    }
    // Replaces every take by one copy for each value; an empty list leaves the takes as they are.
    // The exchange empties the list first, so the copies can be added to it while the old takes
    // are being walked.
    const auto multiply = [&](const auto& values, auto member) {
        if (values.empty()) return;
        for (Take take : std::exchange(takes, {})) {
            for (const auto& value : values) {
                take.*member = value;
                takes.push_back(take);
            }
        }
    };
    std::vector<float> shares;
    for (int i = 0; i < request.strip; ++i) {
        // A strip of 5 gives 0, 0.25, 0.5, 0.75 and 1. A strip of 1 divides by 1 and shows the
        // start.
        shares.push_back(static_cast<float>(i) / static_cast<float>(std::max(request.strip - 1, 1)));
    }
    // The last list varies fastest, so the poses of a strip end up side by side. Two states, two
    // turns and a strip of 5 make 20 takes of one subject.
    multiply(request.states, &Take::state);
    multiply(request.turns, &Take::turn);
    multiply(request.times, &Take::time);
    multiply(shares, &Take::share);
    return takes;
}

// Fills a grid row by row, with cells as large as the largest width and height. Needs at least one
// picture, since it divides by the width; main throws before this when there are no takes.
Texture Arrange(const std::vector<TexturePtr>& pictures, int columns) {
    const int count = static_cast<int>(pictures.size());
    int width = 0, height = 0;
    for (const TexturePtr& picture : pictures) {
        width = std::max(width, picture->width());
        height = std::max(height, picture->height());
    }
    // Pictures 320 wide fit 6 to a row. One wider than the limit would give 0, which the clamp
    // raises to 1.
    columns = std::clamp(columns > 0 ? columns : kWidestSheet / width, 1, count);
    // The rows are rounded up: 7 pictures in 3 columns need 3.
    Texture sheet(width * columns, height * ((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i) {
        const Texture& picture = *pictures[i];
        sheet.Write({i % columns * width, i / columns * height, picture.width(), picture.height()}, picture.pixels());
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) try {
    Request request;
    Outside outside;
    // Set before parsing, so that --assets can replace it.
    outside.assetFolder = BUILT_ASSETS;
    CLI::App app("Photographs templates and scenes into one PNG");
    AddOptions(app, request, outside);
    CLI11_PARSE(app, argc, argv);

    bool failed = false;
    // A reported error does not stop the run: the sheet is still written, and the exit code tells
    // of it. Listening begins before the engine is made, so errors from its start count too.
    SetErrorListener([&](const std::string&) { failed = true; });
    Engine engine(outside);
    RegisterGameComponents();
    const std::vector<Take> takes = ListTakes(request);
    if (takes.empty()) throw std::runtime_error("there is nothing to show");
    Studio studio(request.studio);
    std::vector<TexturePtr> pictures;
    for (const Take& take : takes) {
        // More than one take selects the smaller default size.
        pictures.push_back(studio.Shoot(take, takes.size() > 1));
        fmt::print("{} {}: {} draw calls, {} triangles\n", take.subject, take.state, Screen::stats().drawCalls,
                   Screen::stats().triangles);
    }
    // Without --columns a strip sets the row length, so each row shows one strip from start to
    // end. With neither, the 0 lets Arrange choose.
    ReplaceFile(request.output, Arrange(pictures, request.columns > 0 ? request.columns : request.strip).EncodePng());
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
