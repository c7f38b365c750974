#pragma once

namespace Tollan {

void RegisterGameTypes();

}  // namespace Tollan
