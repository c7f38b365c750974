#pragma once

namespace Orvane {

void RegisterMathTypes();

}  // namespace Orvane
