#pragma once

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/renderer.h"
#include "game/tollan.h"

namespace Tollan {

class TriggerTrap;

/// The body of the runner that flies into the lens.
class RenderRunnerCamera : public Component {
public:
    static void Reflect(Type<RenderRunnerCamera>& type);

    /// Dresses it like the crowd.
    void UpdateRunnerSkin();

    Ref<Renderer> renderer;
};

/// Throws a runner into the lens and cracks it.
class RunnerStuckOnCamera : public Component {
public:
    static void Reflect(Type<RunnerStuckOnCamera>& type);

    void StuckRunnerOnCamera();
    /// For the clips to call at the moment of impact.
    void ShakeCameraAtContact();

    static inline ClassWide<Ref<RunnerStuckOnCamera>> instance;

    std::vector<std::shared_ptr<AnimationClip>> anim;  ///< The flights: clips of the animation beside it.
    Ref<RenderRunnerCamera> renderRunner;

private:
    void Awake() override { instance = this; }
    void Start() override;

    Ref<Animation> animation;
};

/// Gives the trigger trap beside it a chance, now and then, to throw a runner into the lens.
class TrapStuckRunnerCamera : public Component {
private:
    void Start() override;

    Routine TakeChance();

    Ref<TriggerTrap> triggerTrap;
    bool canCallStuckCamera = true;
};

}  // namespace Tollan
