/*
 * Keeps typed values in memory and writes them all to one text file with a checksum. The
 * constructor loads the newest file, or the previous one if that fails; setters mark a change, and
 * Commit or Flush writes it. After a failed write the change stays marked, and Commit waits before
 * trying again. Damaged files are renamed, not deleted, and must be out of the way before a new
 * save replaces anything.
 */
#include "engine/platform/SaveStore.h"

#include <fmt/format.h>

#include <filesystem>
#include <iomanip>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Digest.h"
#include "engine/platform/Files.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNewestFile = "/save.txt";
constexpr const char* kPreviousFile = "/save.previous.txt";
constexpr const char* kUnfinishedFile = "/save.new";
constexpr int kCommitsBetweenRetries = 120;

// The file is a checksum line, then one entry a line: `int "gold" 40` or `text "name" "value"`.
std::string ChecksumLine(std::string_view entries) {
    return fmt::format("crc32 {:08X}\n", Crc32(entries));
}

std::string Encode(const SaveStore::Values& values) {
    std::ostringstream entries;
    // The classic locale keeps digits ungrouped: 1000 must not come out as "1,000", which would
    // not read back as one number.
    entries.imbue(std::locale::classic());
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            entries << "int " << std::quoted(key) << ' ' << *number << '\n';
        } else {
            entries << "text " << std::quoted(key) << ' ' << std::quoted(std::get<std::string>(value)) << '\n';
        }
    }
    return ChecksumLine(entries.view()) + entries.str();
}

std::optional<SaveStore::Values> Decode(const std::string& file) {
    // Without a line break, find gives npos and the sum wraps to 0; the header is then empty,
    // matches no checksum line, and the file counts as damaged.
    const std::size_t bodyStart = file.find('\n') + 1;
    const std::string body = file.substr(bodyStart);
    if (file.substr(0, bodyStart) != ChecksumLine(body)) return std::nullopt;

    std::istringstream entries(body);
    entries.imbue(std::locale::classic());
    SaveStore::Values values;
    for (std::string type, key; entries >> type >> std::quoted(key);) {
        if (int number = 0; type == "int" && entries >> number) {
            values[key] = number;
        } else if (std::string text; type == "text" && entries >> std::quoted(text)) {
            values[key] = text;
        } else {
            return std::nullopt;
        }
    }
    return values;
}

template <class T>
const T* Find(const SaveStore::Values& values, std::string_view key) {
    const auto entry = values.find(key);
    // A key that holds the other type also gives null, so GetInt on a text returns the fallback.
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

SaveStore::SaveStore(std::string folder) : _folder(std::move(folder)) {
    if (_folder.empty()) return;
    if (!Load(_folder + kNewestFile)) Load(_folder + kPreviousFile);
    try {
        SetDamagedFilesAside();
    } catch (const std::system_error& error) {
        ReportNotice(fmt::format("The damaged save file stays where it is for now: {}", error.what()));
    }
}

SaveStore::~SaveStore() {
    Flush();
}

int SaveStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(_values, key);
    return value ? *value : fallback;
}

std::string SaveStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(_values, key);
    return value ? *value : std::string(fallback);
}

void SaveStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SaveStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void SaveStore::Set(std::string_view key, Value value) {
    const auto entry = _values.find(key);
    // Setting the same value again leaves the store unchanged, and so costs no write.
    if (entry != _values.end() && entry->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _unsavedKeys.emplace(key);
    _changed = true;
}

void SaveStore::Remove(std::string_view key) {
    if (_values.erase(std::string(key)) == 0) return;
    _unsavedKeys.emplace(key);
    _changed = true;
}

void SaveStore::Commit() {
    if (_commitsToSkip > 0) {
        --_commitsToSkip;
    } else {
        Flush();
    }
}

bool SaveStore::Flush() {
    if (!_changed || _folder.empty()) return true;
    try {
        Write();
        _changed = false;
        _unsavedKeys.clear();
    } catch (const std::system_error& error) {
        _failure = error.what();
        if (!_failing) ReportNotice(fmt::format("Cannot save, will keep trying: {}", _failure));
    }
    // _changed is still true here only if Write threw. Commit then lets 120 calls pass and tries
    // on the 121st, while a direct Flush tries at once.
    _failing = _changed;
    _commitsToSkip = _failing ? kCommitsBetweenRetries : 0;
    return !_failing;
}

bool SaveStore::Load(const std::string& path) {
    if (std::error_code ignored; !fs::exists(path, ignored)) return false;
    // A file that exists but cannot be read becomes an empty text, which fails the checksum and is
    // treated as damaged.
    auto values = Decode(ReadFile(path).value_or(""));
    if (!values) {
        ReportNotice(
            fmt::format("The save file {} is damaged; setting it aside and using the last good one, if any", path));
        _damagedFiles.push_back(path);
        return false;
    }
    _values = std::move(*values);
    return true;
}

void SaveStore::SetDamagedFilesAside() {
    // A path stays in the list if its rename throws, so the next Write tries it again.
    for (; !_damagedFiles.empty(); _damagedFiles.pop_back()) {
        if (!fs::exists(_damagedFiles.back())) continue;
        const auto aside = [&](int number) { return fmt::format("{}/save.damaged-{}.txt", _folder, number); };
        int number = 1;
        while (fs::exists(aside(number))) ++number;
        fs::rename(_damagedFiles.back(), aside(number));
    }
}

// Between the two renames there is no newest file, and a start finds the old state in the previous one.
void SaveStore::Write() {
    fs::create_directories(_folder);
    // This must come before the renames below: a damaged newest file still in place would be moved
    // over the good previous one.
    SetDamagedFilesAside();
    // The new state is complete on disk before either save file is renamed, so a failure here
    // leaves both as they were.
    WriteAndSync(_folder + kUnfinishedFile, Encode(_values));
    if (fs::exists(_folder + kNewestFile)) fs::rename(_folder + kNewestFile, _folder + kPreviousFile);
    fs::rename(_folder + kUnfinishedFile, _folder + kNewestFile);
    SyncFolder(_folder);
}
