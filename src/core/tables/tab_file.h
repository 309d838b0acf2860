#pragma once

#include "core/tables/tab_table.h"

namespace lune {

/// Reads a table whose first line names the columns. File names are those of the settings folder.
class QZVTabFile : public TabTable {
public:
    QZVTabFile() = default;
    /// Stays empty when the file cannot be fetched.
    explicit QZVTabFile(const std::string& fileName) { Load(fileName); }

    static QZVTabFile LoadFromString(std::string_view text);
    static QZVTabFile LoadFromFile(const std::string& fileName);

    bool ParseString(std::string_view text);
    bool ParseReader(std::istream& reader) { return ParseString(ReadAll(reader)); }

    /// A failed fetch is logged and gives false.
    bool Load(const std::string& fileName);
    bool LoadByResources(const std::string& fileName) { return Load(fileName); }
    /// The file's text, which is empty after a failed fetch.
    static std::string LoadByWWW(const std::string& fileName);
    /// For these two, a file that cannot be opened is an error.
    bool LoadByIO(const std::string& fileName);
    bool LoadByIOEx(const std::string& fullPath, TextEncoding encoding);

    std::string GetStringWithColIndex(int row, int column) const { return GetString(row, column); }
    std::string GetStringWithColName(int row, std::string_view name) const { return GetString(row, name); }
    int GetIntegerWithColIndex(int row, int column) const { return GetInteger(row, column); }
    int GetIntegerWithColName(int row, std::string_view name) const { return GetInteger(row, name); }
    uint32_t GetUIntegerWithColIndex(int row, int column) const { return GetUInteger(row, column); }
    uint32_t GetUIntegerWithColName(int row, std::string_view name) const { return GetUInteger(row, name); }
    double GetDoubleWithColIndex(int row, int column) const { return GetDouble(row, column); }
    double GetDoubleWithColName(int row, std::string_view name) const { return GetDouble(row, name); }
    float GetFloatWithColIndex(int row, int column) const { return GetFloat(row, column); }
    float GetFloatWithColName(int row, std::string_view name) const { return GetFloat(row, name); }
    bool GetBoolWithColIndex(int row, int column) const { return GetBool(row, column); }
    bool GetBoolWithColName(int row, std::string_view name) const { return GetBool(row, name); }
};

}  // namespace lune
