#pragma once

namespace Orvane {

void RegisterSampleTypes();

}  // namespace Orvane
