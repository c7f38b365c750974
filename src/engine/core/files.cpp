/*
 * Wraps POSIX file calls so that their failures become exceptions, and finds built-in data in the
 * mounted folders. `WriteFile` fills and syncs a temporary file first and only then renames it
 * over the target. The `DataFolder` functions share one class-wide list of roots, so a folder must
 * be mounted before its files can be found.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <system_error>

#include "engine/core/class_wide.h"

namespace Engine {
namespace {

ClassWide<std::vector<Path>> mounted;  ///< The newest first.

[[noreturn]] void ThrowLastError(std::string_view step, const Path& path) {
    // Saved first, because building the message may itself change `errno`.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", step, path.string()));
}

// Owns one open descriptor; -1 means that it is already closed.
class File {
public:
    File(const Path& path, int flags) : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0) ThrowLastError("open", path);
    }
    File(const File&) = delete;
    ~File() {
        if (descriptor >= 0) close(descriptor);
    }

    std::string ReadAll() {
        std::string content;
        char buffer[16384];
        // Zero marks the end of the file and ends the loop. A read that a signal interrupted gives
        // -1 with EINTR and is tried again.
        while (const ssize_t count = read(descriptor, buffer, sizeof buffer)) {
            if (count < 0 && errno != EINTR) ThrowLastError("read", path);
            if (count > 0) content.append(buffer, count);
        }
        return content;
    }

    void WriteAll(std::string_view content) {
        while (!content.empty()) {
            // One call may take only part of the content; the loop goes on with the rest.
            const ssize_t count = write(descriptor, content.data(), content.size());
            if (count < 0 && errno != EINTR) ThrowLastError("write", path);
            if (count > 0) content.remove_prefix(count);
        }
    }

    void SyncAndClose() {
        if (fsync(descriptor) != 0) ThrowLastError("sync", path);
        // The descriptor is given up before the result is checked, so the destructor does not
        // close it a second time when this throws.
        if (close(std::exchange(descriptor, -1)) != 0) ThrowLastError("close", path);
    }

private:
    Path path;
    int descriptor;
};

}  // namespace

std::string ReadFile(const Path& path) {
    return File(path, O_RDONLY).ReadAll();
}

void WriteFile(const Path& path, std::string_view content) {
    // A device or a pipe, such as /dev/null, must not be replaced by a file.
    if (std::filesystem::is_other(path)) return File(path, O_WRONLY).WriteAll(content);

    // Made absolute first, because a bare name such as "save.json" has an empty parent path, which
    // could be neither created nor opened.
    const Path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);

    // It lies beside the target because a rename replaces a file in one step only within one file
    // system.
    const Path temporary = path.string() + ".tmp";
    File file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    try {
        file.WriteAll(content);
        file.SyncAndClose();
        if (rename(temporary.c_str(), path.c_str()) != 0) ThrowLastError("replace", path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    File(folder, O_RDONLY | O_DIRECTORY).SyncAndClose();  // The rename itself must outlast a power cut.
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "snareway-XXXXXX";
    if (!mkdtemp(name.data())) ThrowLastError("make", name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code keeps a failed deletion from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void DataFolder::Mount(const Path& folder) {
    mounted->insert(mounted->begin(), folder);
}

std::optional<Path> DataFolder::Find(std::string_view file) {
    const Path relative = file;
    // An absolute path would replace the root when joined to it, and ".." could climb out of it.
    // Only whole parts count, so "a..b" is allowed.
    if (relative.is_absolute() || std::count(relative.begin(), relative.end(), "..") > 0) return std::nullopt;
    for (const Path& root : mounted.Get()) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(root / relative, ignored)) return root / relative;
    }
    return std::nullopt;
}

std::vector<std::string> DataFolder::List(std::string_view folder, std::string_view extension) {
    std::set<std::string> names;
    for (const Path& root : mounted.Get()) {
        std::error_code ignored;
        // A root without this folder sets the error and gives an empty range, so the search moves
        // on to the next root.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.path().extension() != extension) continue;
            // For the folder "scenes", "scenes/caves/one.json" becomes "caves/one". The set sorts
            // the names and merges a file that several roots have.
            names.insert(entry.path().lexically_relative(root / folder).replace_extension().generic_string());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace Engine
