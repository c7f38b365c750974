#pragma once

#include "foundation/orvane.h"

namespace Orvane::Vibration {

class VibrationManager : public Component {
public:
    static void Reflect(Type<VibrationManager>& type);

    /// One short vibration, if the device has a vibrator and the current record allows it.
    void Vibration();

    static inline ClassWide<Ref<VibrationManager>> instance;

private:
    void Awake() override { instance = this; }
};

}  // namespace Orvane::Vibration
