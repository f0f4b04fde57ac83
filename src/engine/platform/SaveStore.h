#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Integers and strings by key, kept in one file. Writes change only memory; Commit() puts all of them on disk
// together, so that a crash leaves either the old state or the new one.
class SaveStore {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Loads the newest file in `folder` that verifies. With an empty folder name the store lives in memory alone.
    explicit SaveStore(std::string folder);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // A key that holds the other type reads as absent.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const { return _values.contains(key); }
    const Values& values() const { return _values; }

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string value);
    void Remove(std::string_view key);

    // Called at the end of every frame; free when nothing changed. After a failure it rests for some frames.
    void Commit();
    // Commits without resting, for when no further frame may come. True when everything is on disk.
    bool Flush();

    // Whether the last commit failed; the store keeps trying.
    bool failing() const { return _failing; }
    // The keys written or removed since the last commit that reached the disk, and why the last one did not.
    const std::set<std::string, std::less<>>& unsavedKeys() const { return _unsavedKeys; }
    const std::string& failure() const { return _failure; }

private:
    void Set(std::string_view key, Value value);
    bool Load(const std::string& path);
    void SetDamagedFilesAside();
    void Write();

    std::string _folder;
    Values _values;
    std::vector<std::string> _damagedFiles;  // still in the way of the next write
    std::set<std::string, std::less<>> _unsavedKeys;
    std::string _failure;
    bool _changed = false;
    bool _failing = false;
    int _commitsToSkip = 0;
};
