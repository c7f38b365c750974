#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Path = std::filesystem::path;

/// The whole file. Throws `std::system_error`, naming the path, when it cannot be read.
std::string ReadFile(const Path& path);

/// Replaces the file so that a crash leaves the old content or the new, never a mix, and makes its folder if
/// need be. Throws `std::system_error`, with the old file whole, when a step fails.
void WriteFile(const Path& path, std::string_view content);

/// A new, empty folder that is deleted with its content when this is destroyed.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& GetPath() const { return path; }

private:
    Path path;
};

/// The built-in data.
namespace DataFolder {

/// Adds a folder whose files hide those of the folders mounted before it.
void Mount(const Path& folder);

/// Where a file such as "scenes/game.json" is. Nothing for a missing one, or a name that leaves the data.
std::optional<Path> Find(std::string_view file);

/// The sorted names, without folder or extension, of such files in and below `folder`.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace DataFolder
}  // namespace Engine
