/*
 * Turns one line of text into an action on the game and a JSON answer. RunCommand hands the line
 * to Run, which splits off the first word and looks it up, first among the questions, which build
 * an answer, then among the orders, which answer with an empty object. The handlers parse the rest
 * of the line themselves and throw when it does not fit. Run catches that and answers with the
 * error, so a bad command does not end the session. The ToJson overloads give values their form.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/ValueFormat.h"
#include "harness/Harness.h"

namespace {

using Json = nlohmann::ordered_json;

// The first word, and the rest of the line.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view line) {
    line = Trim(line);
    // Without a blank the whole line is the word and the rest is empty. "move 10 20" gives "move"
    // and "10 20". Both are views into the caller's text, which must outlive them.
    const std::size_t end = std::min(line.find_first_of(" \t"), line.size());
    return {line.substr(0, end), Trim(line.substr(end))};
}

[[noreturn]] void Expected(std::string_view what, std::string_view found) {
    throw std::invalid_argument(fmt::format("expected {}, found \"{}\"", what, found));
}

std::string Required(std::string_view text, std::string_view what) {
    if (text.empty()) Expected(what, text);
    return std::string(text);
}

double Number(std::string_view text) {
    // from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the text, so "12px" is refused. from_chars also reads "inf" and
    // "nan", which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) Expected("a number", text);
    return value;
}

Vec2 Point(std::string_view text) {
    const auto [x, y] = SplitWord(text);
    // y gets the whole rest, so "1 2 3" fails on "2 3".
    return {Number(x), Number(y)};
}

template <class T>
Json ToJson(const T& value) {
    return value;
}

// 0.1, rather than the 0.10000000149 that widening gives.
Json ToJson(float value) {
    // fmt writes the shortest text that reads back as the same float, and strtod turns that into
    // the nearest double.
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

Json ToJson(Vec3 v) {
    return {ToJson(v.x), ToJson(v.y), ToJson(v.z)};
}

Json ToJson(const Rect& rect) {
    // One corner and the size, not two corners.
    return {ToJson(rect.min.x), ToJson(rect.min.y), ToJson(rect.size().x), ToJson(rect.size().y)};
}

template <class T>
Json ToJson(const std::optional<T>& value) {
    return value ? ToJson(*value) : Json();
}

Json ToJson(const HostCall& call) {
    // Starts as an array, so a call without arguments gives [] and not null.
    Json arguments = Json::array();
    for (const HostArgument& argument : call.arguments) {
        arguments.push_back(std::visit([](const auto& value) { return ToJson(value); }, argument));
    }
    return {{"kind", "host"}, {"method", call.method}, {"args", arguments}};
}

Json ToJson(const Harness::SoundEvent& sound) {
    return {{"kind", "sound"}, {"clip", sound.clip}};
}

Json ToJson(const Harness::ErrorEvent& error) {
    return {{"kind", "error"}, {"text", error.text}};
}

Json Step(Harness& game, std::string_view count) {
    // Text that is no integer becomes -1 and is refused together with negative counts; 0 passes.
    const int frames = ParseInt(count).value_or(-1);
    if (frames < 0) Expected("a number of frames", count);
    game.Step(frames);
    return {{"frame", Time::frame()}, {"time", Time::now()}, {"timeScale", ToJson(Time::scale())}};
}

Json DescribeNode(Harness& game, std::string_view path) {
    const Ref<Node> node = game.Find(Required(path, "a path"));
    // A missing node is an answer, not an error, so a script can ask whether something exists.
    if (!node) return {{"found", false}};

    Json answer = {{"found", true},
                   {"name", node->name()},
                   {"active", node->active()},
                   {"position", ToJson(node->position())},
                   {"scale", ToJson(node->localScale())},
                   {"children", Json::array()}};
    for (const Node* child : node->children()) answer["children"].push_back(child->name());

    const auto add = [&](const char* name, const auto& value) {
        // What the node does not have is left out of the answer instead of given as null.
        if (value) answer[name] = ToJson(*value);
    };
    const Harness::Look look = game.LookOf(path);
    add("text", look.text);
    add("sprite", look.sprite);
    add("fill", look.fill);
    add("state", look.state);
    add("rect", look.rect);
    return answer;
}

Json Tap(Harness& game, std::string_view path) {
    return {{"hit", ToJson(game.Tap(path))}};
}

// The handlers share one signature, so those that need no argument leave it unnamed and ignore it.
Json Store(Harness& game, std::string_view) {
    Json answer = Json::object();
    for (const auto& [key, value] : game.store().values()) {
        answer[key] = std::visit([](const auto& each) { return ToJson(each); }, value);
    }
    return answer;
}

Json Events(Harness& game, std::string_view) {
    Json events = Json::array();
    for (const Harness::Event& event : game.TakeEvents()) {
        events.push_back(std::visit([](const auto& each) { return ToJson(each); }, event));
    }
    return {{"events", events}};
}

Json Stats(Harness& game, std::string_view) {
    const Harness::Stats stats = game.stats();
    return {{"nodes", stats.nodes}, {"tweens", stats.tweens}, {"routines", stats.routines}};
}

Json Shot(Harness& game, std::string_view file) {
    const DrawStats cost = game.Shot(Required(file, "a file name"));
    return {{"drawCalls", cost.drawCalls}, {"triangles", cost.triangles}};
}

template <class Answer>
using Commands = std::map<std::string_view, Answer (*)(Harness& game, std::string_view rest)>;

const Commands<Json> kQuestions = {{"step", Step},     {"node", DescribeNode}, {"tap", Tap},  {"store", Store},
                                   {"events", Events}, {"stats", Stats},       {"shot", Shot}};

// These all answer {}.
const Commands<void> kOrders = {
    {"down", [](Harness& game, std::string_view rest) { game.Down(Point(rest)); }},
    {"move", [](Harness& game, std::string_view rest) { game.Move(Point(rest)); }},
    {"up", [](Harness& game, std::string_view rest) { game.Up(Point(rest)); }},
    {"key",
     [](Harness& game, std::string_view rest) {
         ParseChoice(rest, {"back"});
         game.PressBack();
     }},
    {"app",
     [](Harness& game, std::string_view rest) {
         // The position in the list is the argument: foreground is 0, thus false, and background
         // 1, thus true. The adverts below rely on the same, so their words must keep the order of
         // AdvertMode's values.
         game.SetBackground(ParseChoice(rest, {"foreground", "background"}));
     }},
    {"clock", [](Harness& game, std::string_view rest) { game.MoveClock(Number(rest)); }},
    {"adverts",
     [](Harness& game, std::string_view rest) {
         game.SetAdverts(static_cast<AdvertMode>(ParseChoice(rest, {"watch", "cancel", "none", "manual"})));
     }},
    {"message",
     [](Harness& game, std::string_view rest) {
         const auto [name, text] = SplitWord(rest);
         game.Message(Required(name, "a message name"), std::string(text));
     }},
    {"tournament", [](Harness& game, std::string_view) { game.OpenTournament(); }},
};

Json Run(Harness& game, std::string_view line) try {
    const auto [command, rest] = SplitWord(line);
    if (kQuestions.contains(command)) return kQuestions.at(command)(game, rest);
    // An empty line ends here too, as an empty command.
    if (!kOrders.contains(command)) Expected("a command", command);
    kOrders.at(command)(game, rest);
    return Json::object();
} catch (const std::exception& error) {
    return {{"error", error.what()}};
}

}  // namespace

std::string RunCommand(Harness& game, std::string_view line) {
    // The -1 keeps the answer on one line. Text that is not valid UTF-8 is replaced, since dump
    // would otherwise throw, and that outside the try of Run.
    return Run(game, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}
