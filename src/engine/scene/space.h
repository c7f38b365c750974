#pragma once

namespace Engine {

/// Whose axes a move or a turn is given in.
enum class Space { World, Self };

}  // namespace Engine
