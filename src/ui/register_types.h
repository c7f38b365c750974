#pragma once

namespace Orvane {

void RegisterUiTypes();

}  // namespace Orvane
