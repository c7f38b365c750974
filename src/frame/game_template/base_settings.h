#pragma once

#include "foundation/orvane.h"

namespace Orvane::Settings {

/// Base of a settings panel. Its two switches are bound to these.
class BaseSettings : public Component {
public:
    static void Reflect(Type<BaseSettings>& type) {
        type.Method("OnSoundClick", &BaseSettings::OnSoundClick);
        type.Method("OnVibrationClick", &BaseSettings::OnVibrationClick);
    }

    virtual void OnSoundClick() = 0;
    virtual void OnVibrationClick() = 0;
};

}  // namespace Orvane::Settings
