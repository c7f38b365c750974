#pragma once

namespace Orvane {

void RegisterFrameTypes();

}  // namespace Orvane
