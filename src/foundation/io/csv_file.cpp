/*
 * Looks up table cells by header name or by index. Constructors build the name maps once from the
 * stored lines, and the maps hold positions in the whole table, header included. Numeric indices
 * leave the header out, so they go through PastHeader before reaching CSVFile::Item.
 */
#include "foundation/io/csv_file.h"

#include <limits>
#include <stdexcept>

namespace Orvane::Programming::IO {

CSVFile::Indices CSVFile::IndexColumns(int firstColumn) const {
    // at() makes an empty table throw here.
    const std::vector<CSVEntry>& names = m_RawValues.at(0);
    Indices columns;
    for (int i = firstColumn; i < std::ssize(names); ++i) columns[names[i].StringValue] = i;
    return columns;
}

CSVFile::Indices CSVFile::IndexLines(int firstLine) const {
    // Without this check the loop would simply not run, and an empty table would pass.
    if (m_RawValues.empty()) throw std::out_of_range("The table has no line");
    Indices lines;
    for (int i = firstLine; i < std::ssize(m_RawValues); ++i) {
        const std::string& name = Item(i, 0).StringValue;
        if (!lines.emplace(name, i).second)
            throw std::invalid_argument("The table has two lines named " + name);
    }
    return lines;
}

int CSVFile::PastHeader(int index) {
    // Index -1 would otherwise land on the header at 0, and the largest int would overflow.
    if (index < 0 || index == std::numeric_limits<int>::max())
        throw std::out_of_range("The table has no such cell");
    return index + 1;
}

const CSVEntry& CSVFileWithColumnHeaders::Item(int lineIndex, const std::string& columnName) const {
    return CSVFile::Item(PastHeader(lineIndex), columns.at(columnName));
}

std::vector<CSVEntry> CSVFileWithColumnHeaders::GetColumn(const std::string& columnName) const {
    std::vector<CSVEntry> cells;
    for (int i = 0; i < LineCount(); ++i) cells.push_back(Item(i, columnName));
    return cells;
}

const CSVEntry& CSVFileWithLineHeaders::Item(const std::string& lineName, int columnIndex) const {
    return CSVFile::Item(lines.at(lineName), PastHeader(columnIndex));
}

const CSVEntry& CSVFileWithLineAndColumnHeaders::Item(const std::string& lineName,
                                                      const std::string& columnName) const {
    return CSVFile::Item(lines.at(lineName), columns.at(columnName));
}

}  // namespace Orvane::Programming::IO
