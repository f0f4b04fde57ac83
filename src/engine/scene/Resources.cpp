/*
 * Reads asset files below one folder and shares the objects made from them. Text and XML reads add
 * their extension and pass through ReadFile() to Open(), which counts the files. Load() goes
 * through Cached() instead, which runs the class's loader only when the cache has no entry.
 * SetFolder() has to come before the reads that depend on it.
 */
#include "engine/scene/Resources.h"

#include <fmt/core.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <typeindex>

namespace {

std::filesystem::path sFolder;
std::atomic<int> sFilesRead = 0;
// An entry without a value is being loaded.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> sCache;

}  // namespace

std::string Resources::ReadText(std::string_view path) {
    return ReadFile(fmt::format("{}.txt", path));
}

Element Resources::ReadXml(std::string_view path) {
    const std::string file = fmt::format("{}.xml", path);
    return Element::Parse(ReadFile(file), file);
}

std::ifstream Resources::Open(std::string_view file) {
    std::ifstream stream(FullPath(file), std::ios::binary);
    // Opening a directory as a stream can succeed on some platforms, hence the second test for a
    // regular file.
    if (!stream || !Exists(file)) throw AssetError(fmt::format("{}: there is no such asset", file));
    ++sFilesRead;
    return stream;
}

std::string Resources::ReadFile(std::string_view file) {
    std::ifstream stream = Open(file);
    // The stream is binary, so the end position is the size in bytes.
    std::string content(static_cast<std::size_t>(stream.seekg(0, std::ios::end).tellg()), '\0');
    if (!stream.seekg(0).read(content.data(), std::ssize(content))) {
        throw AssetError(fmt::format("{}: the asset cannot be read", file));
    }
    return content;
}

bool Resources::Exists(std::string_view file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(sFolder / file, ignored);
}

std::string Resources::FullPath(std::string_view file) {
    return sFolder / file;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty list, not an error.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sFolder / folder, ignored)) {
        if (entry.path().extension() != extension) continue;
        // Below the asset folder, "icons/a.svg" is listed as "icons/a", ready to be passed to
        // Load().
        paths.push_back(entry.path().lexically_relative(sFolder).replace_extension().generic_string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

int Resources::filesRead() {
    return sFilesRead;
}

void Resources::SetFolder(std::string folder) {
    // Must not run during a load: Cached() still holds an iterator into this map.
    sCache.clear();
    sFolder = std::move(folder);
}

std::shared_ptr<void> Resources::Cached(const std::type_info& type, std::string_view path, const Loader& load) {
    // The empty entry goes in before loading. If A loads B and B loads A again, that inner request
    // finds the empty entry and throws instead of recursing forever. Nested loads may insert
    // entries, as map iterators survive that.
    const auto [entry, isNew] = sCache.try_emplace({type, std::string(path)});
    if (!isNew && !entry->second) throw AssetError(fmt::format("{}: the asset contains itself", path));
    if (!isNew) return entry->second;
    std::shared_ptr<void> asset;
    try {
        asset = load(entry->first.second);
    } catch (...) {
        // A placeholder left behind would make the next request report that the asset contains
        // itself; without it, loading is tried again. A null result is dropped below for the same
        // reason.
        sCache.erase(entry);
        throw;
    }
    if (!asset)
        sCache.erase(entry);
    else
        entry->second = asset;
    return asset;
}
