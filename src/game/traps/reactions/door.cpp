/*
 * Changes the door's state and shows it, either by animation or by setting the leaves' angles
 * directly.
 */
#include "game/traps/reactions/door.h"

#include <utility>

namespace Tollan {

void Door::Reflect(Type<Door>& type) {
    type.Field("anim", &Door::anim);
    type.Field("left", &Door::left);
    type.Field("right", &Door::right);
    type.Field("closed", &Door::closed);
    type.Method("Open", &Door::Open);
    type.Method("Close", &Door::Close);
    type.Method("Toggle", &Door::Toggle);
    type.Method("ToggleInstant", &Door::ToggleInstant);
    type.Method("ToggleNotInstant", &Door::ToggleNotInstant);
}

void Door::SetClosed(bool value, bool instant) {
    // The exchange stores the new state and compares the old one, so a repeated command does
    // nothing and the code below reads the new value.
    if (std::exchange(closed, value) == value) return;
    if (instant) {
        PlaceLeaves();
    } else {
        anim->Play(closed ? "A_Door_Close" : "A_Door_Open");
    }
}

void Door::PlaceLeaves() {
    // Closed is 0 degrees for both; open is 90 for the left leaf and -90 for the right.
    const Vector3 swing = Axis::UP * (closed ? 0.0f : 90.0f);
    left->SetLocalEulerAngles(swing);
    right->SetLocalEulerAngles(-swing);
}

}  // namespace Tollan
