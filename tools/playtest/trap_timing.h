#pragma once

namespace Playtest {

/// Whether a good player would fire the current trap now, given the seconds that a tap takes. It goes by what
/// such a player knows: where the runners are, how fast they move, and how long this kind of trap takes.
bool IsBestMomentToFire(float tapSeconds);

}  // namespace Playtest
