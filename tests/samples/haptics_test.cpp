/*
 * Taps the buttons of the haptics sample and checks which device calls come out, and in what
 * order. One strict mock stands in for both the haptics and the plain device, so the calls to
 * either fall into a single sequence.
 */
#include "engine/device/haptics.h"

#include "engine/device/device.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::FloatNear;

struct Motor : Haptics, Device {
    bool IsSupported() const override { return supported; }
    MOCK_METHOD(void, Play, (HapticType), (override));
    MOCK_METHOD(void, PlayContinuous, (float, float, float), (override));
    MOCK_METHOD(void, Vibrate, (), (override));

    bool supported = true;
};

using HapticsSampleTest = EngineTest;

TEST_F(HapticsSampleTest, EachButtonReachesTheDevice) {
    App().LoadScene("samples/haptics");
    RunFrames();
    // Strict, so a call that is not listed fails the test: "None" may not play anything, and
    // neither may "Success" once haptics are unsupported.
    const auto motor = std::make_shared<testing::StrictMock<Motor>>();
    Haptics::current = motor;
    Device::current = motor;

    const testing::InSequence inOrder;
    EXPECT_CALL(*motor, Play(HapticType::Warning));
    EXPECT_CALL(*motor, PlayContinuous(0.8f, 0.3f, FloatNear(1.0f, 0.01f)));
    EXPECT_CALL(*motor, Vibrate()).Times(2);
    Play("tap Warning\ntap None\ntap Duration\ntap BTN_Custom\ntap BTN_Vibrate");
    motor->supported = false;
    Play("tap Success");
}

}  // namespace
}  // namespace Engine
