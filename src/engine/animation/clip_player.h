#pragma once

#include "engine/animation/clip_mixer.h"
#include "engine/core/active_list.h"
#include "engine/scene/component.h"

namespace Engine {

/// Base of the components that play clips on their object and those below it, in scaled time.
class ClipPlayer : public Component {
public:
    /// The frame's animation step.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

    ClipMixer mixer;

private:
    virtual void Advance(float seconds) = 0;

    ActiveList<ClipPlayer>::Seat seat;
};

}  // namespace Engine
