/*
 * Turns the manifest's text into entries and rejects what does not fit. Parse reads the top fields
 * and then each entry through Read, which checks type and range; failures leave through Reject as
 * one kind of exception. GifLocalPath later builds a path from the file name that Parse let
 * through.
 */
#include "framework/sdk/VexaMoreGameData.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Engine.h"

namespace {

using Json = nlohmann::json;

[[noreturn]] void Reject(std::string_view problem) {
    throw std::runtime_error(fmt::format("moregame.json: {}", problem));
}

// A missing field keeps its default. Going back to JSON shows up the reader's silent conversions between numbers.
template <class T>
void Read(const Json& object, const char* name, T& field) {
    if (!object.is_object()) Reject(fmt::format("expected an object, found {}", object.type_name()));
    const auto value = object.find(name);
    if (value == object.end()) return;
    // The type name is the same for all numbers, hence the separate test for fractions: 1.0 is
    // refused. A priority of 5000000000 passes both, but comes back from a 32-bit int as another
    // number and is refused too.
    if (std::string_view(value->type_name()) != Json(field).type_name() || value->is_number_float() ||
        Json(value->get_to(field)) != *value) {
        Reject(fmt::format("\"{}\" has a value of the wrong type", name));
    }
}

bool IsPlainFileName(std::string_view name) {
    // The length is given because the set contains a null character, where a plain literal would
    // end.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

// Completed is not read, so a manifest cannot declare its own pictures verified.
MoreGameInfo ReadEntry(const Json& object) {
    MoreGameInfo entry;
    Read(object, "bundleID", entry.bundleID);
    Read(object, "name", entry.name);
    Read(object, "title", entry.title);
    Read(object, "buttonText", entry.buttonText);
    Read(object, "gif", entry.gif);
    Read(object, "gifFileName", entry.gifFileName);
    Read(object, "gifHash", entry.gifHash);
    Read(object, "url", entry.url);
    Read(object, "priority", entry.priority);
    return entry;
}

}  // namespace

std::string MoreGameInfo::GifLocalPath() const {
    const std::string& folder = Engine::Get().outside().cacheFolder;
    // Without this the path would start at the root of the file system.
    if (folder.empty()) throw std::runtime_error("there is no cache folder for the promoted games' pictures");
    return folder + "/" + gifFileName;
}

VexaMoreGameData VexaMoreGameData::Parse(std::string_view text) {
    // The false turns off the parser's own exceptions; bad text gives a discarded value instead.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) Reject("not JSON");

    VexaMoreGameData data;
    Read(root, "timestamp", data.timestamp);
    Read(root, "enable", data.enable);
    Read(root, "bundleId", data.bundleId);
    if (!root.contains("info")) return data;
    if (!root["info"].is_array()) Reject("\"info\" is not a list");
    for (const Json& object : root["info"]) {
        // A bad file name costs one entry, while a field of the wrong type throws and costs the
        // whole manifest.
        if (MoreGameInfo entry = ReadEntry(object); IsPlainFileName(entry.gifFileName)) data.info.push_back(entry);
    }
    return data;
}
