#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The text form of a table: rows between "%-%", cells between "%^%", and the key in a row's first cell.
namespace TableText {

using Cells = std::vector<std::string>;

// Throws, naming the table and the row, when a row has fewer than `cellCount` cells or repeats a key.
std::vector<Cells> SplitRows(std::string_view table, std::string_view text, std::size_t cellCount);

// A cell that does not read as its column's type gives 0 or false.
void ReadCell(const std::string& cell, std::string& value);
void ReadCell(const std::string& cell, int& value);
void ReadCell(const std::string& cell, float& value);
void ReadCell(const std::string& cell, bool& value);

[[noreturn]] void ThrowMissingRow(std::string_view table, std::string_view key);

}  // namespace TableText

// The formats inside a text cell. These are strict: an entry that is no number throws.

// Keeps empty pieces, so an empty cell is one empty entry.
std::vector<std::string> CommaList(std::string_view cell);
// An empty cell has no entries.
std::vector<int> IntList(std::string_view cell);
std::vector<float> FloatList(std::string_view cell);
int StrictInt(std::string_view entry);
float StrictFloat(std::string_view entry);

// "3-7": both ends belong to it.
struct LevelRange {
    int low = 0, high = 0;

    static LevelRange Parse(std::string_view cell);
    bool Contains(int level) const { return low <= level && level <= high; }
};
