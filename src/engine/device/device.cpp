/*
 * Answers requests to the machine by logging them, and holds the facts of this run. Callers reach
 * the device through `Current`, and the virtual methods let a subclass do the real work. The user
 * folder and the wish to quit are kept apart from the device, so replacing it leaves them alone.
 */
#include "engine/device/device.h"

#include "engine/core/log.h"
#include "engine/device/ping.h"

namespace Engine {
namespace {

ClassWide<Path> userFolder;
ClassWide<bool> quitRequested;

}  // namespace

Device& Device::Current() {
    // The plain device is made on first use, if nothing was installed before. The reference is
    // good while `current` or another owner keeps that object, so fetch it anew rather than store
    // it.
    if (!current) current = std::make_shared<Device>();
    return *current;
}

void Device::OpenUrl(const std::string& url) {
    Log::Info("[Device] OpenUrl " + url);
}

void Device::Vibrate() {
    Log::Info("[Device] Vibrate");
}

void Device::SetCursorVisible(bool visible) {
    Log::Info(visible ? "[Device] Show the cursor" : "[Device] Hide the cursor");
}

Path Device::DesktopFolder() const {
    return Product::UserFolder();
}

std::unique_ptr<Ping> Device::StartPing(const std::string& address) {
    Log::Info("[Device] Ping " + address);
    return std::make_unique<FixedPing>(0);
}

std::string Product::Name() {
    return "Snareway";
}

std::string Product::Version() {
    return SNAREWAY_VERSION;
}

std::string Product::PackageId() {
    return "com.tollan.snareway";
}

const Path& Product::UserFolder() {
    return userFolder.Get();
}

void Product::SetUserFolder(Path folder) {
    userFolder = std::move(folder);
}

void Product::RequestQuit() {
    // This merely raises a flag; the frame loop has to ask `IsQuitRequested` for the run to end.
    quitRequested = true;
}

bool Product::IsQuitRequested() {
    return quitRequested.Get();
}

}  // namespace Engine
