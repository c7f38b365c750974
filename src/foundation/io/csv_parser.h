#pragma once

#include <optional>

#include "engine/scene/resources.h"
#include "foundation/io/csv_file.h"
#include "foundation/orvane.h"

/// Quotes mean nothing here, and only whole lines are trimmed. The first line sets the width: a longer line
/// is cut, and a shorter one throws `std::out_of_range`.
namespace Orvane::Programming::IO::CSVParser {

inline constexpr char FIELD_SEPARATOR = ';';
inline constexpr char LINE_ENDING = '\n';

/// Nothing when there is no such file.
std::optional<CSVFile> ParseCSVFile(const Path& path);
CSVFile ParseCSVFile(const TextAsset& resource);
CSVFileWithColumnHeaders ParseCSVFileWithColumnHeaders(const TextAsset& resource);
CSVFileWithLineHeaders ParseCSVFileWithLineHeaders(const TextAsset& resource);
CSVFileWithLineAndColumnHeaders ParseCSVFileWithLineAndColumnHeaders(const TextAsset& resource);

}  // namespace Orvane::Programming::IO::CSVParser
