/*
 * Adds the sample types to the engine's registry, all under the Samples module. The calls only
 * group them by subject. A new sample needs its header included above and its type named in one of
 * the lists.
 */
#include "samples/register_types.h"

#include "engine/reflect/registry.h"
#include "samples/audio/demo_audio_controller.h"
#include "samples/audio/demo_audio_events.h"
#include "samples/audio/demo_audio_triggers.h"
#include "samples/geometry/bezier_curve_demo.h"
#include "samples/geometry/graffiti_demo.h"
#include "samples/geometry/marching_debug_controls.h"
#include "samples/haptics/haptics_demos.h"
#include "samples/input/control_lib_demo.h"
#include "samples/input/input_recorder_demo.h"
#include "samples/spawner/demo_colored_component_spawner.h"
#include "samples/tutorial/test_tutorial.h"
#include "samples/ui/counting_demos.h"
#include "samples/ui/level_progression_bar_demo.h"
#include "samples/ui/slide_demos.h"
#include "samples/ui/tween_demos.h"

namespace Orvane {

// The using directive reaches the types in Demos, while InputRecorderDemo and
// DEMO_ColoredComponentSpawner are found in Orvane itself.
void RegisterSampleTypes() {
    using namespace Demos;
    Registry::Add<ControlLibDemo, InputRecorderDemo>(Module::Samples);
    Registry::Add<BezierCurveDemo, GraffitiDemo, MarchingCubesDebugControls, MarchingSquaresDebugControls>(
        Module::Samples);
    Registry::Add<DEMO_CountingText, SpriteBurstDemo, TweenExtensionsButton, TweenExtensionsDemo,
                  TweenPresetsDemo, TweenLibExample, LevelProgressionBarDemo>(Module::Samples);
    // The first entry is an enum, described by a free Reflect function; the three components have
    // a static one each.
    Registry::Add<DEMO_AudioEvents, DEMO_AudioController, DEMO_AudioTrigger2D, DEMO_AudioTrigger3D>(
        Module::Samples);
    Registry::Add<HapticsButtonTest, HapticsTest, DEMO_ColoredComponentSpawner>(Module::Samples);
    Registry::Add<Step1, Step2, Step3, TestTutorial>(Module::Samples);
}

}  // namespace Orvane
