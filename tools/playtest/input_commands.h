#pragma once

#include <optional>

#include "engine/device/input.h"
#include "engine/scene/scene_object.h"
#include "playtest/session.h"

namespace Playtest {

/// `tap`, `drag`, `key` and `type`. Positions are screen pixels from the bottom left.
void AddInputCommands(Session& session);

/// A point of the screen at which a touch reaches the object; nothing when it is hidden or covered.
std::optional<Vector2> FindTouchPoint(const SceneObject& object);

// These run the frames that the gesture takes.

void Tap(Session& session, Vector2 position);
/// Taps the first object that can be touched with that name, or that end of a path. Throws when none can.
void Tap(Session& session, const std::string& name);
void Drag(Session& session, Vector2 from, Vector2 to, double seconds);
void PressKey(Session& session, Key key);

}  // namespace Playtest
