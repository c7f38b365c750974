/*
 * Reads JSON data files and turns failures on the way into a `LoadError` that names the file.
 */
#include "engine/scene/data_file.h"

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/reflect/json.h"

namespace Engine {

void WhileLoading(const std::string& file, FunctionRef<void()> action) {
    try {
        action();
    } catch (const LoadError&) {
        // Passed on unchanged, so a nested load keeps the name of the inner file without the outer
        // one in front.
        throw;
    } catch (const std::exception& error) {
        throw LoadError(fmt::format("{}: {}", file, error.what()));
    }
}

Value ReadDataFile(const std::string& file) {
    const std::optional<Path> path = DataFolder::Find(file);
    if (!path) throw LoadError(fmt::format("{}: there is no such file", file));
    Value document;
    WhileLoading(file, [&] { document = Json::Parse(ReadFile(*path)); });
    return document;
}

}  // namespace Engine
