#pragma once

#include <memory>

#include "engine/core/class_wide.h"

namespace Engine {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// The device's haptic feedback. This desktop side writes each request to the log.
class Haptics {
public:
    static Haptics& Current();

    virtual ~Haptics() = default;

    virtual bool IsSupported() const { return true; }
    virtual void Play(HapticType type);
    /// `intensity` and `sharpness` run from 0 to 1.
    virtual void PlayContinuous(float intensity, float sharpness, float seconds);

    /// Falls back on a plain vibration where haptics are not supported.
    void PlayOrVibrate(HapticType type);

    static inline ClassWide<std::shared_ptr<Haptics>> current;
};

}  // namespace Engine
