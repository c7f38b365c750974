#include "samples/register_types.h"

#include "engine/reflect/registry.h"
#include "samples/input/control_lib_demo.h"
#include "samples/input/input_recorder_demo.h"

namespace Orvane {

void RegisterSampleTypes() {
    Registry::Add<Demos::ControlLibDemo, InputRecorderDemo>(Module::Samples);
}

}  // namespace Orvane
