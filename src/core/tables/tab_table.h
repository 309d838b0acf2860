#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lune {

enum class TextEncoding { Utf8, Latin1 };

/// A table of tab-separated text, with no quoting. Rows and columns count from 1, and the header is a row too.
/// This is what QZVTabFile and QZVTabFileEditor share.
class TabTable {
public:
    /// A column's index or its name.
    using Column = std::variant<int, std::string_view>;

    static constexpr TextEncoding DEFAULT_ENCODING = TextEncoding::Utf8;

    int GetHeight() const { return static_cast<int>(TabInfo.size()); }
    int GetWidth() const { return ColCount; }
    bool HasColumn(std::string_view name) const { return ColIndex.contains(name); }
    /// 0 for an unknown name.
    int GetColumnIndex(std::string_view name) const;

    /// Empty for column 0 or an unknown name; an error for any other cell that the table lacks.
    std::string GetString(int row, Column column) const;
    /// The numbers are 0 for a cell that is missing or holds none.
    int GetInteger(int row, Column column) const;
    uint32_t GetUInteger(int row, Column column) const;
    double GetDouble(int row, Column column) const;
    float GetFloat(int row, Column column) const;
    bool GetBool(int row, Column column) const { return GetInteger(row, column) != 0; }

    /// False for a cell outside the table. Writing to the header renames the column.
    template <typename Value>
    bool SetValue(int row, Column column, const Value& value) {
        return SetText(row, IndexOf(column), fmt::format("{}", value));
    }
    /// Returns the new width. A name that is taken is an error.
    int NewColumn(const std::string& name);
    /// Appends an empty row and returns its number, which is the new height unless rows were removed.
    int NewRow();
    /// Any row but the first. The others keep their numbers.
    void RemoveRow(int row);

    /// The table as text, each row ended by CR LF.
    std::string ToString() const;

protected:
    using Row = std::vector<std::string>;

    /// Replaces the table. Lines may end in CR LF, LF or CR; line `keyLine` names the columns.
    void Parse(std::string_view text, int keyLine);
    /// Adds the trimmed cells as column names, and takes their count as the width.
    void GenColIndex(const Row& cells);

    static std::string ReadAll(std::istream& reader);
    /// The file's text as UTF-8. A file that cannot be opened is an error.
    static std::string ReadText(const std::string& path, TextEncoding encoding);
    static std::string Encode(std::string_view utf8, TextEncoding encoding);

private:
    int IndexOf(Column column) const;
    const std::string* FindCell(int row, int column) const;
    bool SetText(int row, int column, const std::string& text);
    /// Empty for a cell that the table lacks.
    std::string_view TextOf(int row, Column column) const;

    int ColCount = 0;
    std::map<std::string, int, std::less<>> ColIndex;
    std::map<int, Row> TabInfo;
    int ColumnKeyLine = 1;
};

}  // namespace lune
