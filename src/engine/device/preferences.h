#pragma once

#include <optional>
#include <string>

#include "engine/core/files.h"

/// The player's key-value store: the file preferences.json in the user folder. Changes reach the disk on
/// `Flush`, and at the latest at the end of the frame.
namespace Engine::Preferences {

bool Has(const std::string& key);
std::optional<std::string> Get(const std::string& key);
void Set(const std::string& key, std::string value);
void Delete(const std::string& key);

/// Writes what has changed. A failure is logged, leaves the old file whole, and is tried again next time.
void Flush();

// For the application.

/// Reads the file. One that is unreadable is logged and moved aside, never overwritten.
void Open(const Path& folder);
/// Flushes if anything has changed since the last attempt.
void EndFrame();

}  // namespace Engine::Preferences
