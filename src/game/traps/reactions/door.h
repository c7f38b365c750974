/*
 * Offers open, close and toggle commands that all pass through SetClosed, with variants that take
 * no argument for bindings that cannot supply one.
 */
#pragma once

#include "engine/animation/animation.h"
#include "game/tollan.h"

namespace Tollan {

/// A door of two leaves, for bindings to open and close.
class Door : public Component {
public:
    static void Reflect(Type<Door>& type);

    void Open(bool instant) { SetClosed(false, instant); }
    void Close(bool instant) { SetClosed(true, instant); }
    void Toggle(bool instant) { SetClosed(!closed, instant); }
    void ToggleInstant() { Toggle(true); }
    void ToggleNotInstant() { Toggle(false); }

    Ref<Animation> anim;
    Ref<Transform> left;
    Ref<Transform> right;
    bool closed = false;

private:
    // Poses the leaves to match the closed flag from the outset, without playing an animation.
    void Start() override { PlaceLeaves(); }

    void SetClosed(bool value, bool instant);
    void PlaceLeaves();
};

}  // namespace Tollan
