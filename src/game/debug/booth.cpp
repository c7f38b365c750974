/*
 * Walks through the children of its object, leaving one active at a time, and pauses for half a
 * second after each picture. Children that share a name share a file.
 */
#include "game/debug/booth.h"

#include "engine/device/device.h"
#include "engine/render/graphics.h"

namespace Tollan {

Routine Booth::PhotographChildren() {
    const Transform& stage = GetTransform();
    for (int turn = 0; turn < stage.ChildCount(); ++turn) {
        for (int i = 0; i < stage.ChildCount(); ++i) stage.Child(i).GetObject().SetActive(i == turn);
        Graphics::SaveScreenshot(Device::Current().DesktopFolder() /
                                 (stage.Child(turn).GetObject().name + ".png"));
        co_await Seconds(0.5f);
    }
}

}  // namespace Tollan
