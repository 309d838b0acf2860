#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lune {

/// The rows of a query, as texts.
class DBResult {
public:
    using Row = std::vector<std::string>;

    int getRowCount() const { return static_cast<int>(m_rowList.size()); }
    int getColCount() const { return m_rowList.empty() ? 0 : static_cast<int>(m_rowList.front().size()); }
    /// The empty text for any place outside the table.
    const std::string& getData(int row, int column) const {
        const bool inside =
            row >= 0 && row < getRowCount() && column >= 0 && std::cmp_less(column, m_rowList[row].size());
        return inside ? m_rowList[row][column] : m_nullValue;
    }

    void cleanData() { m_rowList.clear(); }
    void putNewData(Row row) { m_rowList.push_back(std::move(row)); }

private:
    std::string m_nullValue;
    std::vector<Row> m_rowList;
};

}  // namespace lune
