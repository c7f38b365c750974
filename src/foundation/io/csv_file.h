#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/text/string_extensions.h"

// An index or a name that is not in a table throws `std::out_of_range`, as does giving no line at all to a
// table with headers. A repeated line name throws `std::invalid_argument`; a repeated column name means the
// later column.

namespace Orvane::Programming::IO {

struct CSVEntry {
    const std::string& ToString() const { return StringValue; }
    int IntValue() const { return StringExtensions::ToInt(StringValue); }
    float FloatValue() const { return StringExtensions::ToFloat(StringValue); }
    double DoubleValue() const { return StringExtensions::ToDouble(StringValue); }
    Decimal DecimalValue() const { return StringExtensions::ToDecimal(StringValue); }
    bool BoolValue() const { return StringExtensions::ToBool(StringValue); }

    std::string StringValue;
};

/// Lines of cells, all of one width.
class CSVFile {
public:
    using Lines = std::vector<std::vector<CSVEntry>>;

    explicit CSVFile(Lines lines) : m_RawValues(std::move(lines)) {}
    virtual ~CSVFile() = default;

    virtual int LineCount() const { return static_cast<int>(m_RawValues.size()); }
    const CSVEntry& Item(int lineIndex, int columnIndex) const {
        return m_RawValues.at(lineIndex).at(columnIndex);
    }

protected:
    using Indices = std::map<std::string, int>;

    Indices IndexColumns(int firstColumn) const;
    Indices IndexLines(int firstLine) const;
    /// The index in the whole table of one that does not count the header.
    static int PastHeader(int index);

private:
    Lines m_RawValues;
};

/// The first line names the columns; line 0 is the one after it.
class CSVFileWithColumnHeaders : public CSVFile {
public:
    explicit CSVFileWithColumnHeaders(Lines lines) : CSVFile(std::move(lines)), columns(IndexColumns(0)) {}

    int LineCount() const override { return CSVFile::LineCount() - 1; }
    const CSVEntry& Item(int lineIndex, const std::string& columnName) const;
    std::vector<CSVEntry> GetColumn(const std::string& columnName) const;

private:
    Indices columns;
};

/// The first cell of each line names it; column 0 is the one after it.
class CSVFileWithLineHeaders : public CSVFile {
public:
    explicit CSVFileWithLineHeaders(Lines lines) : CSVFile(std::move(lines)), lines(IndexLines(0)) {}

    const CSVEntry& Item(const std::string& lineName, int columnIndex) const;

private:
    Indices lines;
};

class CSVFileWithLineAndColumnHeaders : public CSVFile {
public:
    explicit CSVFileWithLineAndColumnHeaders(Lines lines)
        : CSVFile(std::move(lines)), lines(IndexLines(1)), columns(IndexColumns(1)) {}

    int LineCount() const override { return CSVFile::LineCount() - 1; }
    const CSVEntry& Item(const std::string& lineName, const std::string& columnName) const;

private:
    Indices lines;
    Indices columns;
};

}  // namespace Orvane::Programming::IO
