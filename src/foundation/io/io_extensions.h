#pragma once

#include "engine/core/files.h"
#include "foundation/orvane.h"

namespace Orvane::IOExtensions {

/// Copies a folder with all in it, replacing files that exist. With `generateNewGUIDS`, each ".meta" file at
/// the top of the source then gets a new identifier; its copy keeps the old one. Throws
/// `std::invalid_argument` for a target inside the source.
void Copy(const Path& source, const Path& copyTo, bool generateNewGUIDS = false);

}  // namespace Orvane::IOExtensions
