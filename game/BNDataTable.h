#pragma once
// A table of records keyed by one of their whole-number fields, read from a data asset.
// Rows that do not read are dropped with a log line, so one bad row never costs the whole table.

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

// A record type lists the fields a table may be keyed by: static auto KeyFields() -> array of {name, member}.
template <typename T>
class BNDataTable {
public:
    using Record = T;
    using KeyField = int T::*;

    std::vector<T> records;
    std::string primaryKeyName = "id";

    // The first record, in record order, whose key equals the value; null when none.
    T* GetRecord(int value) {
        int index = GetRecordIndex(value);
        return index < 0 ? nullptr : &records[static_cast<std::size_t>(index)];
    }
    const T* GetRecord(int value) const { return const_cast<BNDataTable*>(this)->GetRecord(value); }

    // -1 when no record has the key.
    int GetRecordIndex(int value) const {
        KeyField key = PrimaryKey();
        if (!key) return -1;
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i].*key == value) return static_cast<int>(i);
        return -1;
    }

private:
    // Resolved on first lookup; an unknown key name is logged once and finds nothing.
    KeyField PrimaryKey() const {
        if (!keyResolved_) {
            keyResolved_ = true;
            for (auto& [name, member] : T::KeyFields())
                if (name == primaryKeyName) primaryKeyInfo_ = member;
            if (!primaryKeyInfo_) engine::Log::Error("Data table key field unknown: {}", primaryKeyName);
        }
        return primaryKeyInfo_;
    }

    mutable KeyField primaryKeyInfo_ = nullptr;
    mutable bool keyResolved_ = false;
};

// Reads {"primaryKeyName": ..., "records": [...]}; the table name goes into the log line of a rejected row.
template <typename T>
void ReadDataTable(const nlohmann::json& j, BNDataTable<T>& table, std::string_view tableName) {
    table.primaryKeyName = j.value("primaryKeyName", std::string("id"));
    const auto& rows = j.at("records").get_ref<const nlohmann::json::array_t&>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        try {
            table.records.push_back(rows[i].template get<T>());
        } catch (const std::exception& e) {
            engine::Log::Error("{} row {} rejected: {}", tableName, i, e.what());
        }
    }
}
