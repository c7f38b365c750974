/*
 * Turns semicolon-separated text into the table types. Every entry point goes through
 * RawParseCSVString, and the header variants then index the result in their constructors. Text
 * with no content gives a plain table without lines, but makes the header variants throw.
 */
#include "foundation/io/csv_parser.h"

#include "engine/core/text.h"
#include "engine/core/text_format.h"

namespace Orvane::Programming::IO::CSVParser {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

CSVFile::Lines RawParseCSVString(std::string_view text) {
    // Left in place, the mark would become part of the first cell, and a lookup by that name would
    // fail.
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    text = TrimEnd(text);
    CSVFile::Lines lines;
    if (text.empty()) return lines;

    for (const std::string_view line : Split(text, LINE_ENDING)) {
        const std::vector<std::string_view> fields = Split(Trim(line), FIELD_SEPARATOR);
        const std::size_t width = lines.empty() ? fields.size() : lines.front().size();
        if (fields.size() < width) {
            throw std::out_of_range(
                FormatText("Line {0} has fewer than {1} fields", lines.size() + 1, width));
        }
        std::vector<CSVEntry>& cells = lines.emplace_back(width);
        // The fields are views into the text; the cells take copies and so outlive it.
        for (std::size_t i = 0; i < width; ++i) cells[i].StringValue = fields[i];
    }
    return lines;
}

}  // namespace

std::optional<CSVFile> ParseCSVFile(const Path& path) {
    // The error code overload does not throw, so a failed query gives nullopt as well, as does a
    // folder.
    if (std::error_code ignored; !std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    return CSVFile(RawParseCSVString(ReadFile(path)));
}

CSVFile ParseCSVFile(const TextAsset& resource) {
    return CSVFile(RawParseCSVString(resource.text));
}

CSVFileWithColumnHeaders ParseCSVFileWithColumnHeaders(const TextAsset& resource) {
    return CSVFileWithColumnHeaders(RawParseCSVString(resource.text));
}

CSVFileWithLineHeaders ParseCSVFileWithLineHeaders(const TextAsset& resource) {
    return CSVFileWithLineHeaders(RawParseCSVString(resource.text));
}

CSVFileWithLineAndColumnHeaders ParseCSVFileWithLineAndColumnHeaders(const TextAsset& resource) {
    return CSVFileWithLineAndColumnHeaders(RawParseCSVString(resource.text));
}

}  // namespace Orvane::Programming::IO::CSVParser
