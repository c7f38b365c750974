#pragma once

namespace Orvane {

void RegisterMobileTypes();

}  // namespace Orvane
