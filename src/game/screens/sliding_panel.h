#pragma once

#include "engine/animation/animation.h"
#include "game/tollan.h"

namespace Tollan {

/// Base of the panels that slide up over the menu. It belongs on an object that stays active, above `holder`.
class SlidingPanel : public Component {
public:
    static void Reflect(Type<SlidingPanel>& type);

    Ref<SceneObject> holder;
    Ref<Animation> anim;  ///< Has the clips "A_Panel_Up" and "A_Panel_Down".

protected:
    void SlideUp();
    /// Raises `gone` once the panel is hidden. False, with nothing done, while it is already on its way.
    bool SlideDown(Event<>& gone);

private:
    Routine HideAfter(float seconds, Event<>* gone);

    RoutineHandle leaving;
};

}  // namespace Tollan
