#pragma once

namespace Engine {

void RegisterTimelineTypes();

}  // namespace Engine
