#pragma once

#include "engine/animation/animation_curve.h"
#include "game/tollan.h"

namespace Tollan {

/// Scales its object along a curve.
class SizeAnimation : public Component {
public:
    static void Reflect(Type<SizeAnimation>& type);

    void Play(bool restart);
    /// Plays on if it is one that plays by itself.
    void Enable();
    void Restart() { timer = 0.0f; }
    void Pause() { playing = false; }
    void Stop();
    void Clean() { onAnimationEnd.Clear(); }
    bool IsPlaying() const { return playing; }

    AnimationCurve curve;  ///< The factor, from time 0 to time 1.
    float duration = 1.0f;
    bool loop = true;
    bool playOnAwake = true;

    Event<> onAnimationEnd;  ///< After each run.

private:
    void Awake() override;
    void Update() override;

    Vector3 initialSize{1.0f};
    float timer = 0.0f;
    bool playing = false;
};

}  // namespace Tollan
