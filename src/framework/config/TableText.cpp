/*
 * Splits a table's text into rows of cells and converts cells to typed values. Structural faults,
 * such as a short row or a repeated key, throw with the row's position. ReadCell is lenient and
 * falls back to a default, while the list and range parsers throw on a bad entry.
 */
#include "framework/config/TableText.h"

#include <fmt/core.h>

#include <unordered_set>

#include "engine/core/Strings.h"
#include "engine/scene/Element.h"

namespace {

constexpr std::string_view kRowSeparator = "%-%";
constexpr std::string_view kCellSeparator = "%^%";

template <class Number>
std::vector<Number> NumberList(std::string_view cell, Number (*parse)(std::string_view)) {
    std::vector<Number> numbers;
    // Splitting an empty cell gives one empty entry, which would otherwise reach the strict
    // parser.
    if (cell.empty()) return numbers;
    for (const std::string& entry : CommaList(cell)) numbers.push_back(parse(entry));
    return numbers;
}

}  // namespace

std::vector<TableText::Cells> TableText::SplitRows(std::string_view table, std::string_view text,
                                                   std::size_t cellCount) {
    std::vector<Cells> rows;
    std::unordered_set<std::string> keys;
    for (const std::string& row : Split(text, kRowSeparator)) {
        // The row is stored before it is checked, so rows.size() in the message is its number
        // counted from 1.
        const Cells& cells = rows.emplace_back(Split(row, kCellSeparator));
        const auto fault = [&](std::string_view problem) {
            return AssetError(fmt::format("{}, row {} (\"{}\"): {}", table, rows.size(), cells.front(), problem));
        };
        // Extra cells are accepted. An empty text, or one ending in "%-%", yields a row with a
        // single empty cell, which fails here if more are needed.
        if (cells.size() < cellCount) throw fault(fmt::format("has {} of its {} cells", cells.size(), cellCount));
        if (!keys.insert(cells.front()).second) throw fault("an earlier row has the same key");
    }
    return rows;
}

void TableText::ReadCell(const std::string& cell, std::string& value) {
    value = cell;
}

void TableText::ReadCell(const std::string& cell, int& value) {
    value = ParseInt(cell).value_or(0);
}

void TableText::ReadCell(const std::string& cell, float& value) {
    // Commas are taken as digit grouping, so "1,250.5" reads as 1250.5.
    std::string ungrouped = cell;
    std::erase(ungrouped, ',');
    value = ParseFloat(ungrouped).value_or(0);
}

// Case and surrounding blanks do not matter, so " TRUE " is true; any other word, and "1", is
// false.
void TableText::ReadCell(const std::string& cell, bool& value) {
    value = ToLower(Trim(cell)) == "true";
}

void TableText::ThrowMissingRow(std::string_view table, std::string_view key) {
    throw std::out_of_range(fmt::format("{} has no row \"{}\"", table, key));
}

std::vector<std::string> CommaList(std::string_view cell) {
    return Split(cell, ",");
}

std::vector<int> IntList(std::string_view cell) {
    return NumberList(cell, StrictInt);
}

std::vector<float> FloatList(std::string_view cell) {
    return NumberList(cell, StrictFloat);
}

int StrictInt(std::string_view entry) {
    if (const auto number = ParseInt(entry)) return *number;
    throw AssetError(fmt::format("the table entry \"{}\" is not an integer", entry));
}

float StrictFloat(std::string_view entry) {
    if (const auto number = ParseFloat(entry)) return *number;
    throw AssetError(fmt::format("the table entry \"{}\" is not a number", entry));
}

// "3-7" gives low 3 and high 7. A negative end adds a piece to the split, so "-1-4" throws. The
// order is not checked: "7-3" parses but contains no level.
LevelRange LevelRange::Parse(std::string_view cell) {
    const auto ends = Split(cell, "-");
    if (ends.size() != 2) throw AssetError(fmt::format("the table entry \"{}\" is not a level range", cell));
    return {StrictInt(ends[0]), StrictInt(ends[1])};
}
