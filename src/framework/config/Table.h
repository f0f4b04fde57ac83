#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Strings.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/TableText.h"

// The rows of one table by key. Iterating gives the rows themselves, in file order.
template <class Row>
class TableRows {
public:
    void Add(Row row) {
        _positions.emplace(row.key, _rows.size());
        _rows.push_back(std::move(row));
    }

    const Row* find(const std::string& key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_rows[found->second];
    }
    // Throws, naming the table and the key, when no row has it.
    const Row& at(const std::string& key) const {
        if (const Row* row = find(key)) return *row;
        TableText::ThrowMissingRow(Row::tableName(), key);
    }
    bool contains(const std::string& key) const { return _positions.contains(key); }
    std::size_t size() const { return _rows.size(); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    std::vector<Row> _rows;
    std::unordered_map<std::string, std::size_t> _positions;
};

// The base of a table's row class, which adds its fields and a `columns()` that ties them in cell order. The table
// parses at its first lookup and then keeps its rows, so pointers to them may be kept.
template <class Row>
class Table {
public:
    std::string key;

    static std::string tableName() { return TypeName(typeid(Row)); }

    static const TableRows<Row>& Dic() {
        Serialize();
        return msData;
    }

    // The row whose key is these texts or integers joined by ":", or null.
    template <class... Parts>
    requires(sizeof...(Parts) > 0) static const Row* Tem(const Parts&... parts) {
        std::string joined = Prefix(parts...);
        joined.pop_back();
        return Dic().find(joined);
    }

    // The rows whose key begins with these whole parts, in file order; all rows when none is given.
    template <class... Parts>
    static std::vector<const Row*> Lis(const Parts&... parts) {
        const std::string prefix = Prefix(parts...);
        std::vector<const Row*> rows;
        for (const Row& row : Dic()) {
            if (prefix.empty() || (row.key + ':').starts_with(prefix)) rows.push_back(&row);
        }
        return rows;
    }

    static void SetSerializeCsv(std::string csv) {
        sCSV = std::move(csv);
        sInitialized = false;
    }

    // A malformed text throws, at this lookup and at every later one.
    static void Serialize() {
        if (sInitialized) return;
        ConfigManager::Initialize();
        constexpr std::size_t kCellCount = 1 + std::tuple_size_v<decltype(Row().columns())>;
        TableRows<Row> rows;
        for (const TableText::Cells& cells : TableText::SplitRows(tableName(), sCSV, kCellCount)) {
            rows.Add(ReadRow(cells));
        }
        msData = std::move(rows);
        sInitialized = true;
    }

protected:
    // A row class may hide this, to work out more from the cells that were just read.
    void Resolve() {}

private:
    static Row ReadRow(const TableText::Cells& cells) {
        Row row;
        auto cell = cells.begin();
        row.key = *cell;
        std::apply([&](auto&... column) { (TableText::ReadCell(*++cell, column), ...); }, row.columns());
        row.Resolve();
        return row;
    }

    static std::string KeyText(std::string_view part) { return std::string(part); }
    static std::string KeyText(int part) { return std::to_string(part); }
    template <class... Parts>
    static std::string Prefix(const Parts&... parts) {
        return (std::string() + ... + (KeyText(parts) + ':'));
    }

    static TableRows<Row> msData;
    static inline std::string sCSV;
    static inline bool sInitialized = false;
};

template <class Row>
TableRows<Row> Table<Row>::msData;
