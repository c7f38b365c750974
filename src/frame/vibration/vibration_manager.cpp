/*
 * Passes vibration requests on to the native layer. The saved `vibrations` setting is checked at
 * each request, so a change counts from the next one.
 */
#include "frame/vibration/vibration_manager.h"

#include "foundation/save/base_data.h"
#include "mobile/native/zor_native.h"

namespace Orvane::Vibration {

void VibrationManager::Reflect(Type<VibrationManager>& type) {
    type.Method("Vibration", &VibrationManager::Vibration);
}

void VibrationManager::Vibration() {
    auto& vibrator = MobileToolkit::Native::ZorNative::Vibrations();
    if (vibrator.HasVibration() && SaveSystem::BaseData::Instance().vibrations) vibrator.VibrateShort();
}

}  // namespace Orvane::Vibration
