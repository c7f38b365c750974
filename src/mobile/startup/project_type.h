#pragma once

namespace Orvane::MobileToolkit {

/// Selects the consent panels: those of a released game, or of a first test version.
enum class ProjectType { Production, VZero };

}  // namespace Orvane::MobileToolkit
