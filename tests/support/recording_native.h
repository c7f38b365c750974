#pragma once

#include "mobile/native/zor_native.h"

namespace Orvane::MobileToolkit::Native {

/// A device that has a vibrator and a rate dialog, and counts their use.
class RecordingNative : public Component, public INativePlatform, public IDialogs, public IVibrations {
public:
    bool HasVibration() override { return hasVibrator; }
    void VibrateShort() override { ++vibrations; }
    void ShowRateDialog() override { ++rateDialogs; }

    bool hasVibrator = true;
    int vibrations = 0;
    int rateDialogs = 0;

private:
    void Awake() override {
        m_DialogsFeature = this;
        m_VibrationsFeature = this;
        if (!ZorNative::Instance) GetObject().AddComponent<ZorNative>();
        ZorNative::SetActivePlatform(this);
    }
};

}  // namespace Orvane::MobileToolkit::Native
