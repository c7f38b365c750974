#pragma once

namespace Engine {

void RegisterTweenTypes();

}  // namespace Engine
