/*
 * Checks that a vibration request reaches the device exactly once when there is a vibrator and the
 * saved setting allows it, and not at all in the other three combinations.
 */
#include "frame/vibration/vibration_manager.h"

#include "foundation/save/base_data.h"
#include "support/engine_test.h"
#include "support/recording_native.h"

namespace Orvane::Vibration {
namespace {

using VibrationManagerTest = EngineTest;

TEST_F(VibrationManagerTest, ItNeedsAVibratorAndThePlayersLeave) {
    const auto device = Spawn<MobileToolkit::Native::RecordingNative>();
    Spawn<VibrationManager>();
    SaveSystem::BaseData record;
    for (const bool hasVibrator : {true, false}) {
        for (const bool isAllowed : {true, false}) {
            device->hasVibrator = hasVibrator;
            // Cleared on each pass, so the count below belongs to a single request.
            device->vibrations = 0;
            record.vibrations = isAllowed;
            VibrationManager::instance->Vibration();
            EXPECT_EQ(device->vibrations, hasVibrator && isAllowed ? 1 : 0);
        }
    }
}

}  // namespace
}  // namespace Orvane::Vibration
