/*
 * Declares a selectable control that turns pointer clicks into an event for listeners.
 */
#pragma once

#include "engine/ui/selectable.h"

namespace Engine {

class Button : public Selectable {
public:
    static void Reflect(Type<Button>& type);

    void OnPointerClick(const PointerEvent& event) override;

    BoundEvent<> onClick;
};

}  // namespace Engine
