#pragma once

#include "game/tollan.h"

namespace Tollan {

/// Announces the press and the release of the first finger, with its position in pixels.
class Inputs : public Component {
public:
    static void Reflect(Type<Inputs>& type);

    static inline ClassWide<Event<Vector2>> OnTouchDown;
    static inline ClassWide<Event<Vector2>> OnTouchUp;

    bool activated = false;

private:
    void Update() override;
};

}  // namespace Tollan
