/*
 * Checks the CSV reader, the JSON file helpers and the folder copy on files and texts made on the
 * spot. CSV text is first cut into lines and cells, and the header variants then put names over
 * the same cells. Input that doesn't fit is expected to end in one of two standard exceptions,
 * depending on the rule it breaks.
 */
#include "foundation/assets/data_asset_extended.h"
#include "foundation/io/csv_parser.h"
#include "foundation/io/io_extensions.h"
#include "foundation/io/json_utils.h"
#include "support/engine_test.h"
#include "support/mutations.h"

namespace Orvane::Programming::IO {
namespace {

using namespace CSVParser;
using IoTest = EngineTest;

TextAsset Text(std::string text) {
    TextAsset asset;
    asset.text = std::move(text);
    return asset;
}

TEST_F(IoTest, ACsvFileIsCutIntoLinesOfOneWidth) {
    EXPECT_FALSE(ParseCSVFile(Home() / "table.csv"));
    // The first line sets the width to two, so "extra" is dropped, and the blank end adds no
    // lines. Spaces are cut at the ends of a line but kept beside the separator, and quotes stay
    // part of the cell.
    WriteFile(Home() / "table.csv", " x ; y \r\n\"1\";50%;extra\r\n\n");
    const CSVFile table = ParseCSVFile(Home() / "table.csv").value();
    EXPECT_EQ(table.LineCount(), 2);
    EXPECT_EQ(table.Item(0, 0).StringValue + table.Item(0, 1).StringValue, "x  y");
    EXPECT_EQ(table.Item(1, 0).StringValue, "\"1\"");
    EXPECT_EQ(table.Item(1, 1).FloatValue(), 0.5f);
    EXPECT_THROW(table.Item(1, 2), std::out_of_range);

    EXPECT_EQ(ParseCSVFile(Text(" \n")).LineCount(), 0);
    // Unlike blank lines at the end, one in the middle counts as a line and is too short for the
    // width of two.
    EXPECT_THROW(ParseCSVFile(Text("a;b\n\n1;2")), std::out_of_range);
}

TEST_F(IoTest, HeadersNameTheCells) {
    // The column name "score" occurs twice and the last one wins: line b yields 2, not 0. Line
    // numbers start after the header line.
    const TextAsset text = Text("name;score;score\na;0;1\nb;0;2");
    const auto byColumn = ParseCSVFileWithColumnHeaders(text);
    EXPECT_EQ(byColumn.LineCount(), 2);
    EXPECT_EQ(byColumn.Item(1, "score").IntValue(), 2);
    EXPECT_EQ(byColumn.GetColumn("name").at(0).StringValue, "a");
    EXPECT_THROW(byColumn.Item(-1, "score"), std::out_of_range);

    EXPECT_EQ(ParseCSVFileWithLineHeaders(text).Item("name", 0).StringValue, "score");
    const auto byBoth = ParseCSVFileWithLineAndColumnHeaders(text);
    EXPECT_EQ(byBoth.Item("a", "score").IntValue(), 1);
    // The corner cell "name" belongs to both headers and so names neither a column nor a line.
    EXPECT_THROW(byBoth.Item("a", "name"), std::out_of_range);
    EXPECT_THROW(byBoth.Item("name", "score"), std::out_of_range);

    // Line names must be unique, whereas repeated column names are accepted.
    EXPECT_THROW(ParseCSVFileWithLineHeaders(Text("a;1\na;2")), std::invalid_argument);
    EXPECT_THROW(ParseCSVFileWithLineHeaders(Text("")), std::out_of_range);
    EXPECT_THROW(ParseCSVFileWithColumnHeaders(Text("")), std::out_of_range);
}

TEST_F(IoTest, TheCsvReaderAnswersAnyBytes) {
    for (const std::string& text : Mutations("name;score\r\na;1\r\n9;2\r\n")) {
        try {
            // The value is irrelevant; an exception of another type would leave the loop and fail
            // the test.
            ParseCSVFileWithLineAndColumnHeaders(Text(text)).Item("a", "score");
        } catch (const std::out_of_range&) {
        } catch (const std::invalid_argument&) {
        }
    }
}

TEST_F(IoTest, ARecordGoesToAJsonFileAndBack) {
    using DataAssetSuite::LoadOnDemandInfo;
    // Neither folder is created here, so Serialize has to make them.
    const Path path = Home() / "new/folder/info.json";
    JSONUtils::Serialize(LoadOnDemandInfo{"id", "icons/coin"}, path, true);
    EXPECT_EQ(JSONUtils::ParseFile<LoadOnDemandInfo>(path).ResourcePath, "icons/coin");
}

TEST_F(IoTest, CopyingAFolderRenewsOnlyTheSourcesTopIdentifiers) {
    // The first and last identifiers are hexadecimal and can be renewed; "x" is not and must stay.
    const std::string meta = "guid: 12ab\nguid: x\nguid: f";
    for (const char* file : {"from/a.meta", "from/a.txt", "from/deep/b.meta"}) WriteFile(Home() / file, meta);
    WriteFile(Home() / "to/a.txt", "old");

    IOExtensions::Copy(Home() / "from", Home() / "to", true);
    for (const char* file : {"to/a.meta", "to/a.txt", "to/deep/b.meta", "from/a.txt", "from/deep/b.meta"}) {
        // The copies keep the old identifiers, and so do the source's text file and its nested
        // meta file. New ones go to the meta file directly inside the source folder.
        EXPECT_EQ(ReadFile(Home() / file), meta) << file;
    }
    EXPECT_THAT(ReadFile(Home() / "from/a.meta"),
                testing::MatchesRegex("guid: [0-9a-f]{32}\nguid: x\nguid: [0-9a-f]{32}"));
    // A target inside the source is refused.
    EXPECT_THROW(IOExtensions::Copy(Home() / "from", Home() / "from/inner"), std::invalid_argument);
}

}  // namespace
}  // namespace Orvane::Programming::IO
