/*
 * Finds the pair subtables of a "GPOS" table once, then looks pairs up in the raw bytes. Between
 * asks the subtables in order, and the first with an answer decides. Adjustment finds the left
 * glyph in the subtable's coverage, then reads the value from a list of pairs or from a grid of
 * glyph classes. All reads go through Field, so an empty table simply yields no subtables and no
 * kerning.
 */
#include "engine/ui/text/KerningTable.h"

#include <bit>
#include <utility>

namespace {

constexpr std::size_t kWord = 2;
constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
// A table of the first format lists glyphs one by one; one of the second has ranges or classes of them.
constexpr unsigned kListFormat = 1;
// A value record holds one word for each bit set in its format, lowest first.
constexpr unsigned kAdvanceBit = 4;

// The words at the head of each kind of table.
enum Header { kLookupList = 4 };
// Each name stands for the index of a 16-bit word, counted from the start of its table.
enum Lookup { kLookupType, kSubtableCount = 2, kSubtables };
enum Extension { kExtendedType = 1, kOffsetHigh, kOffsetLow };
enum Pairs { kCoverage = 1, kLeftFormat, kRightFormat, kPairSets = 5 };
enum ClassPairs { kLeftClasses = 4, kRightClasses, kRightClassCount = 7, kClassRecords };
enum GlyphTable { kEntryCount = 1, kEntries };
enum ClassList { kFirstListed = 1, kListedCount, kListedClasses };
enum Range { kRangeFirst, kRangeLast, kRangeValue, kRangeWords };

}  // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> gpos) : _bytes(std::move(gpos)) {
    const Offset lookups = Follow(0, kLookupList);
    // Word 0 is the count and the offsets follow from word 1, so i runs from 1 up to and including
    // the count.
    for (unsigned i = 1; i <= Field(lookups, 0); ++i) {
        const Offset lookup = Follow(lookups, i);
        for (unsigned j = 0; j < Field(lookup, kSubtableCount); ++j) {
            Offset subtable = Follow(lookup, kSubtables + j);
            unsigned type = Field(lookup, kLookupType);
            if (type == kExtensionLookup) {
                type = Field(subtable, kExtendedType);
                // An extension wraps a subtable of another type behind a 32-bit offset, which
                // counts from the extension itself.
                subtable += Field(subtable, kOffsetHigh) << 16 | Field(subtable, kOffsetLow);
            }
            if (type == kPairLookup) _pairSubtables.push_back(subtable);
        }
    }
}

int KerningTable::Between(unsigned left, unsigned right) const {
    for (const Offset subtable : _pairSubtables) {
        if (const auto adjustment = Adjustment(subtable, left, right)) return *adjustment;
    }
    return 0;
}

unsigned KerningTable::Field(Offset table, std::size_t word) const {
    const Offset at = table + kWord * word;
    // Words are stored high byte first. Both bytes must lie within the table.
    return at + 1 < _bytes.size() ? static_cast<unsigned>(_bytes[at] << 8 | _bytes[at + 1]) : 0;
}

std::optional<KerningTable::Offset> KerningTable::RangeOf(Offset table, unsigned glyph) const {
    for (unsigned i = 0; i < Field(table, kEntryCount); ++i) {
        const Offset range = table + kWord * (kEntries + i * kRangeWords);
        // The ranges are sorted, so once one starts beyond the glyph no later one can hold it.
        if (glyph < Field(range, kRangeFirst)) break;
        if (glyph <= Field(range, kRangeLast)) return range;
    }
    return std::nullopt;
}

std::optional<unsigned> KerningTable::CoverageIndex(Offset coverage, unsigned glyph) const {
    if (Field(coverage, 0) == kListFormat) {
        for (unsigned i = 0; i < Field(coverage, kEntryCount); ++i) {
            if (Field(coverage, kEntries + i) == glyph) return i;
        }
    } else if (const auto range = RangeOf(coverage, glyph)) {
        // The value is the index of the range's first glyph: with a range of 40 to 50 and value 7,
        // glyph 43 has index 10.
        return Field(*range, kRangeValue) + glyph - Field(*range, kRangeFirst);
    }
    return std::nullopt;
}

unsigned KerningTable::ClassOf(Offset classes, unsigned glyph) const {
    if (Field(classes, 0) == kListFormat) {
        // For a glyph below the first listed the subtraction wraps to a huge number, which fails
        // the count test and gives class 0.
        const unsigned index = glyph - Field(classes, kFirstListed);
        return index < Field(classes, kListedCount) ? Field(classes, kListedClasses + index) : 0;
    }
    const auto range = RangeOf(classes, glyph);
    return range ? Field(*range, kRangeValue) : 0;
}

// Empty means that this subtable does not settle the pair and the next is to be asked. A class
// subtable that covers the left glyph does settle it, even with 0.
std::optional<int> KerningTable::Adjustment(Offset subtable, unsigned left, unsigned right) const {
    const unsigned format = Field(subtable, kLeftFormat);
    const auto covered = CoverageIndex(Follow(subtable, kCoverage), left);
    if (!covered || !(format & kAdvanceBit)) return std::nullopt;
    const std::size_t recordWords = std::popcount(format) + std::popcount(Field(subtable, kRightFormat));
    // Counts the fields stored before the advance. With format 5, bits 1 and 4, the record has two
    // words and the advance is word 1.
    const std::size_t advanceWord = std::popcount(format & (kAdvanceBit - 1));

    if (Field(subtable, 0) == kListFormat) {
        // A count, then for each pair the right glyph and its record.
        const Offset pairs = Follow(subtable, kPairSets + *covered);
        for (std::size_t i = 0, word = 1; i < Field(pairs, 0); ++i, word += 1 + recordWords) {
            // The cast restores the sign: 0xFFCE is -50.
            if (Field(pairs, word) == right) return static_cast<std::int16_t>(Field(pairs, word + 1 + advanceWord));
        }
        return std::nullopt;
    }
    // The records form a grid with a row for each left class. With 10 right classes, left class 2
    // and right class 3 give record 23.
    const std::size_t record = ClassOf(Follow(subtable, kLeftClasses), left) * Field(subtable, kRightClassCount) +
                               ClassOf(Follow(subtable, kRightClasses), right);
    return static_cast<std::int16_t>(Field(subtable, kClassRecords + record * recordWords + advanceWord));
}
