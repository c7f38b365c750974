#pragma once

namespace Orvane {

void RegisterInputTypes();

}  // namespace Orvane
