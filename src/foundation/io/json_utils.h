#pragma once

#include "engine/core/files.h"
#include "engine/reflect/json.h"
#include "foundation/orvane.h"

namespace Orvane::Programming::IO::JSONUtils {

template <class T>
T ParseFile(const Path& path) {
    return Json::ReadRecord<T>(ReadFile(path));
}

/// Replaces the file, and makes its folder if need be.
template <class T>
void Serialize(const T& manifest, const Path& path, bool prettyPrint) {
    WriteFile(path, Json::WriteRecord(manifest, prettyPrint));
}

}  // namespace Orvane::Programming::IO::JSONUtils
