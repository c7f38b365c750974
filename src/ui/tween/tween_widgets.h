#pragma once

#include "engine/tween/tweens.h"
#include "foundation/orvane.h"

namespace Orvane::Animation::TweenWidgets {

/// A drop-in tween that sets itself going whenever it is enabled, and again at start.
class TweenWidget : public Component {
private:
    virtual void Launch() = 0;

    void OnEnable() override { Launch(); }
    void Start() override { Launch(); }
};

/// Pops its object in from nothing.
class TweenAppear : public TweenWidget {
public:
    static void Reflect(Type<TweenAppear>& type);

    void SetDuration(float duration) { m_Duration = duration; }
    void SetDelay(float delay) { m_Delay = delay; }

    float m_Duration = 0.15f;
    float m_Delay = 0.0f;
    Vector3 m_ScaleToReach{1.0f};

private:
    void Launch() override;
};

class TweenPunchScale : public TweenWidget {
public:
    static void Reflect(Type<TweenPunchScale>& type);

    void PunchScale();

    // The punch along each axis, as a multiple of the rest scale.
    float xPunchValue = 10.0f;
    float yPunchValue = 10.0f;
    float zPunchValue = 10.0f;
    float duration = 0.5f;
    int vibrato = 10;
    float elasticity = 0.0f;
    bool launchAtStart = false;
    bool loop = false;
    float delayBetweenAnimation = 0.0f;  ///< From the start of one punch to the start of the next.
    float delayAtStart = 0.0f;
    Vector3 originalScale{1.0f};  ///< The rest scale, read anew by every punch that finds the object at rest.

private:
    void Launch() override;
    void PunchAfter(float seconds);

    Tween punch;
};

/// The settings that the two shakes share.
class TweenShake : public TweenWidget {
public:
    static void Reflect(Type<TweenShake>& type);

    float xShakeValue = 0.1f;
    float yShakeValue = 0.1f;
    float zShakeValue = 0.1f;
    float duration = 0.5f;
    int vibrato = 5;
    float randomness = 0.0f;
    bool launchAtStart = false;
    bool stop = false;  ///< Refuses new shakes.

protected:
    Tweens::Shake Settings(bool fadeOut) const {
        return {{xShakeValue, yShakeValue, zShakeValue}, vibrato, randomness, fadeOut};
    }
};

class TweenShakePosition : public TweenShake {
public:
    static void Reflect(Type<TweenShakePosition>& type);

    /// Always starts from the position at launch, so that shakes never drift.
    void Shake();

    Vector3 originalPosition{1.0f};

private:
    void Launch() override;
};

class TweenShakeRotation : public TweenShake {
public:
    static void Reflect(Type<TweenShakeRotation>& type);

    void ShakeRotation();

    bool unscaledTime = true;
    Quaternion originalRotation;

private:
    void Launch() override;
};

}  // namespace Orvane::Animation::TweenWidgets
