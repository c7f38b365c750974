#pragma once

#include <memory>
#include <string>

#include "engine/core/class_wide.h"
#include "engine/core/files.h"

namespace Engine {

class Ping;

/// The services of the machine that the game runs on. This base only writes each request to the log, which is
/// all that a headless run needs; the window host and tests put a subclass in `current`.
class Device {
public:
    static Device& Current();

    virtual ~Device() = default;

    virtual void OpenUrl(const std::string& url);
    virtual void Vibrate();
    virtual void SetCursorVisible(bool visible);
    virtual bool IsNetworkReachable() const { return true; }
    /// Where the user looks for captures. With no desktop, that is the user folder.
    virtual Path DesktopFolder() const;
    /// Here the answer comes at once, so that a headless run does not depend on a network.
    virtual std::unique_ptr<Ping> StartPing(const std::string& address);

    static inline ClassWide<std::shared_ptr<Device>> current;
};

/// Facts about this program and this run of it.
namespace Product {

std::string Name();
std::string Version();
/// The identifier under which a store knows it.
std::string PackageId();

/// Where the player's files are kept. It may not exist yet.
const Path& UserFolder();
void SetUserFolder(Path folder);

/// Ends the run cleanly after this frame.
void RequestQuit();
bool IsQuitRequested();

}  // namespace Product
}  // namespace Engine
