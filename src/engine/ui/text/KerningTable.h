#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The pair adjustments in a font's OpenType "GPOS" table, which the font library does not read itself.
class KerningTable {
public:
    KerningTable() = default;
    explicit KerningTable(std::vector<std::uint8_t> gpos);

    // What to add to the left glyph's advance, in the font's units.
    int Between(unsigned left, unsigned right) const;

private:
    using Offset = std::size_t;

    // A 16-bit word of a table; 0 beyond the end, so that a broken font can only kern badly.
    unsigned Field(Offset table, std::size_t word) const;
    Offset Follow(Offset table, std::size_t word) const { return table + Field(table, word); }
    std::optional<unsigned> CoverageIndex(Offset coverage, unsigned glyph) const;
    unsigned ClassOf(Offset classes, unsigned glyph) const;
    std::optional<Offset> RangeOf(Offset table, unsigned glyph) const;
    std::optional<int> Adjustment(Offset subtable, unsigned left, unsigned right) const;

    std::vector<std::uint8_t> _bytes;
    std::vector<Offset> _pairSubtables;
};
