/*
 * Turns the front touch of each frame into press and release events while `activated` is set.
 */
#include "game/screens/hud/inputs.h"

#include "engine/device/input.h"

namespace Tollan {

void Inputs::Reflect(Type<Inputs>& type) {
    type.Field("activated", &Inputs::activated);
}

void Inputs::Update() {
    // The emptiness test must come before front() is called.
    if (!activated || Input::Touches().empty()) return;
    const Touch first = Input::Touches().front();
    if (first.phase == TouchPhase::Began) OnTouchDown->Raise(first.position);
    if (first.phase == TouchPhase::Ended) OnTouchUp->Raise(first.position);
}

}  // namespace Tollan
