#include "engine/audio/spatial_settings.h"

#include <gtest/gtest.h>

#include "engine/reflect/json.h"

namespace Engine {
namespace {

TEST(SpatialSettingsTest, BlendSpreadCurvesAndMotionShapeWhatIsHeard) {
    // The sound is 10 to the right, half way to its greatest distance, and recedes at a tenth of the speed of
    // sound.
    const std::pair<std::string, SpatialSettings::Heard> cases[] = {
        {R"("spatialBlend": 1)", {0.1f, 1.0f, 0.909f}},
        {R"("spatialBlend": 0.5, "stereoPan": -1)", {0.55f, 0.0f, 0.955f}},
        {R"("spatialBlendCurve": "Linear", "dopplerLevel": 0)", {0.55f, 0.5f, 1.0f}},
        {R"("spatialBlend": 1, "spread": 90, "dopplerLevel": 100)", {0.1f, 0.5f, 0.667f}},
        {R"("spatialBlend": 1, "spreadCurve": [[0, 180]], "rolloffMode": "Custom", "rolloffCurve": "InQuad")",
         {0.25f, 0.0f, 0.909f}}};
    for (const auto& [fields, expected] : cases) {
        const auto settings =
            FromValue<SpatialSettings>(Json::Parse(R"({ "maxDistance": 20, )" + fields + "}"));
        const SpatialSettings::Heard heard = settings.HearAt({10.0f, 0.0f, 0.0f}, 34.3f);
        EXPECT_NEAR(heard.gain, expected.gain, 0.002f) << fields;
        EXPECT_NEAR(heard.pan, expected.pan, 0.002f) << fields;
        EXPECT_NEAR(heard.pitch, expected.pitch, 0.002f) << fields;
    }
}

}  // namespace
}  // namespace Engine
