#pragma once

namespace Engine {

/// The debug flag: on in the `debug` and `sanitize` presets.
inline constexpr bool IS_DEBUG_BUILD = SNAREWAY_DEBUG;

}  // namespace Engine
