#pragma once

namespace Orvane {

void RegisterFoundationTypes();

}  // namespace Orvane
