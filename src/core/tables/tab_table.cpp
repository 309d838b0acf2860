/*
 * Holds tab-separated text as numbered rows of cells that can be read, changed and written back.
 * Rows and columns both count from 1, which leaves 0 to mean an unknown column. Parse fills the
 * rows and, at the key line, the index from names to columns, through which the getters resolve a
 * name. Edits have to keep the index, the column count and the cells in step. Text in memory is
 * UTF-8; ReadText and Encode convert it from and to the file's encoding.
 */
#include "core/tables/tab_table.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

#include "core/tools.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace lune {
namespace {

/// Takes the first line, and its ending, off `text`.
std::string_view TakeLine(std::string_view& text) {
    // With no line ending left, the whole rest is taken. "\r\n" counts as one ending, so it makes
    // no blank line between two rows.
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    return line;
}

}  // namespace

void TabTable::Parse(std::string_view text, int keyLine) {
    *this = {};
    ColumnKeyLine = keyLine;
    for (int number = 1; !text.empty(); ++number) {
        Row& row = TabInfo[number] = Split(TakeLine(text), '\t');
        if (number == keyLine) GenColIndex(row);
        // Under three names, a row of two cells gets an empty third, while a longer row keeps its
        // extra cells. Rows above the key line keep their own width, as ColCount is still 0 there.
        row.resize(std::max<std::size_t>(row.size(), ColCount));
    }
}

void TabTable::GenColIndex(const Row& cells) {
    ColCount = 0;
    // Of two columns with the same trimmed name, the later one is found.
    for (const std::string& cell : cells) ColIndex[std::string(Trim(cell))] = ++ColCount;
}

int TabTable::GetColumnIndex(std::string_view name) const {
    const auto found = ColIndex.find(name);
    return found == ColIndex.end() ? 0 : found->second;
}

int TabTable::IndexOf(Column column) const {
    const int* index = std::get_if<int>(&column);
    return index ? *index : GetColumnIndex(std::get<std::string_view>(column));
}

const std::string* TabTable::FindCell(int row, int column) const {
    const auto found = TabInfo.find(row);
    if (found == TabInfo.end() || column < 1 || std::cmp_greater(column, found->second.size())) return nullptr;
    return &found->second[column - 1];
}

std::string TabTable::GetString(int row, Column column) const {
    const int index = IndexOf(column);
    // An unknown name gives an empty text, but a known column without a cell in this row is an
    // error. The number getters use TextOf, where both cases end as 0.
    if (index == 0) return "";
    const std::string* cell = FindCell(row, index);
    QZVTools::Assert(cell != nullptr, "The table has no cell in row {0}, column {1}", row, index);
    return *cell;
}

std::string_view TabTable::TextOf(int row, Column column) const {
    const std::string* cell = FindCell(row, IndexOf(column));
    return cell ? std::string_view(*cell) : "";
}

int TabTable::GetInteger(int row, Column column) const {
    return TryParseInt(TextOf(row, column)).value_or(0);
}

uint32_t TabTable::GetUInteger(int row, Column column) const {
    // Parsed as 64 bits to cover the full unsigned range: 4294967295 is kept, while -1 and
    // 4294967296 give 0.
    const int64_t number = TryParseLong(TextOf(row, column)).value_or(0);
    return std::in_range<uint32_t>(number) ? static_cast<uint32_t>(number) : 0;
}

double TabTable::GetDouble(int row, Column column) const {
    const std::string_view text = Trim(TextOf(row, column));
    double number = 0;
    const char* end = text.data() + text.size();
    // The number must use up the whole text, so "1.5x" gives 0. An empty text leaves the initial
    // 0.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

float TabTable::GetFloat(int row, Column column) const {
    return TryParseFloat(TextOf(row, column)).value_or(0);
}

bool TabTable::SetText(int row, int column, const std::string& text) {
    const auto found = TabInfo.find(row);
    if (found == TabInfo.end() || column < 1 || column > ColCount) return false;

    if (row == ColumnKeyLine) {
        // The column's old name goes first, or it would still lead here after the renaming.
        std::erase_if(ColIndex, [column](const auto& entry) { return entry.second == column; });
        ColIndex[std::string(Trim(text))] = column;
    }
    Row& cells = found->second;
    cells.resize(std::max<std::size_t>(cells.size(), column));
    cells[column - 1] = text;
    return true;
}

int TabTable::NewColumn(const std::string& name) {
    const std::string key(Trim(name));
    if (!key.empty()) {
        // Checked before anything changes, so a refusal leaves the table as it was.
        QZVTools::Assert(!HasColumn(key), R"(The table has a column "{0}" already)", key);
        ColIndex[key] = ColCount + 1;
    }
    TabInfo.try_emplace(ColumnKeyLine);
    for (auto& [number, cells] : TabInfo) {
        // Cells beyond the width move along, so that the new ones line up under their name.
        cells.resize(std::max<std::size_t>(cells.size(), ColCount));
        cells.insert(cells.begin() + ColCount, number == ColumnKeyLine ? name : "");
    }
    return ++ColCount;
}

int TabTable::NewRow() {
    // Gaps left by RemoveRow are not filled: after rows 1, 2 and 5 comes 6.
    const int number = TabInfo.empty() ? 1 : TabInfo.rbegin()->first + 1;
    TabInfo[number].resize(ColCount);
    return number;
}

void TabTable::RemoveRow(int row) {
    if (row > 1) TabInfo.erase(row);
}

std::string TabTable::ToString() const {
    std::string text;
    for (const auto& [number, cells] : TabInfo) {
        // Row numbers are not written, so rows 1, 2 and 5 read back as 1, 2 and 3. Cells must hold
        // no tab or line break, as nothing is escaped.
        if (!cells.empty()) text += Join(cells, "\t") + "\r\n";
    }
    return text;
}

std::string TabTable::ReadAll(std::istream& reader) {
    return {std::istreambuf_iterator<char>(reader), {}};
}

std::string TabTable::ReadText(const std::string& path, TextEncoding encoding) {
    const std::optional<std::string> bytes = Files::Read(path);
    QZVTools::Assert(bytes.has_value(), "Cannot read {0}", path);
    if (encoding == TextEncoding::Utf8) return *bytes;

    std::string utf8;
    for (const unsigned char byte : *bytes) {
        if (byte < 0x80) {
            utf8 += static_cast<char>(byte);
        } else {
            // A Latin-1 character from 80 up takes two bytes in UTF-8: E9 becomes C3 A9.
            utf8 += {static_cast<char>(0xC0 | byte >> 6), static_cast<char>(0x80 | (byte & 0x3F))};
        }
    }
    return utf8;
}

std::string TabTable::Encode(std::string_view utf8, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return std::string(utf8);

    // Latin-1 has just the characters of one byte, and those of two that begin with C2 or C3.
    std::string latin1;
    unsigned char previous = 0;
    for (const unsigned char byte : utf8) {
        if (byte < 0x80) {
            latin1 += static_cast<char>(byte);
        } else if (previous == 0xC2 || previous == 0xC3) {
            // The shift moves the two low bits of the lead byte to the top, and the cast drops the
            // rest: C3 A9 becomes E9.
            latin1 += static_cast<char>(previous << 6 | (byte & 0x3F));
        } else if (byte > 0xC3) {
            // One mark stands for the whole character, since its following bytes match no branch.
            latin1 += '?';
        }
        previous = byte;
    }
    return latin1;
}

}  // namespace lune
