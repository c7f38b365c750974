/*
 * Copies a folder tree and can then give the source's own metadata files new identifiers. The
 * order matters: the rewrite follows the copy.
 */
#include "foundation/io/io_extensions.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/text.h"

namespace Orvane::IOExtensions {
namespace {

namespace fs = std::filesystem;

std::string WithNewGuid(std::string text) {
    constexpr std::string_view LABEL = "guid: ";
    // One identifier serves every label in the text, so equal references within a file stay equal.
    const std::string guid = ReplaceAll(Random::NewGuid(), "-", "");
    for (std::size_t at = 0; (at = text.find(LABEL, at)) != text.npos;) {
        at += LABEL.size();
        const std::size_t end = std::min(text.find_first_not_of("0123456789abcdef", at), text.size());
        // A label with no lowercase hex digit after it is left alone.
        if (end > at) text.replace(at, end - at, guid);
    }
    return text;
}

}  // namespace

void Copy(const Path& source, const Path& copyTo, bool generateNewGUIDS) {
    // The appended empty part adds a slash, so the parent folder, "..", also passes as outside.
    if (!(fs::relative(fs::absolute(copyTo), source) / "").string().starts_with("../"))
        throw std::invalid_argument("Cannot copy a folder into itself");
    std::vector<Path> entries(fs::directory_iterator(source), {});
    std::ranges::sort(entries);

    fs::create_directories(copyTo);
    fs::copy(source, copyTo, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const Path& entry : entries) {
        if (generateNewGUIDS && entry.extension() == ".meta" && fs::is_regular_file(entry)) {
            WriteFile(entry, WithNewGuid(ReadFile(entry)));
        }
    }
}

}  // namespace Orvane::IOExtensions
