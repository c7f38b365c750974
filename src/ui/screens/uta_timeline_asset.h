#pragma once

#include "engine/timeline/timeline_asset.h"
#include "foundation/orvane.h"

namespace Orvane::UI::TimelineAnimations {

/// A screen animation.
class UTATimelineAsset : public TimelineAsset {
public:
    static void Reflect(Type<UTATimelineAsset>& type);

    /// Lets every clip prepare its target before the first frame.
    void OnPlay(const TimelineDirector& director) const;
    /// A tool's operation: gives each call of the root event tracks that shares a key a key of its own.
    void UnlinkDuplicateReferences(TimelineDirector& director);

    bool m_ShouldBreakInteractions = true;  ///< UI input is off while it plays.
};

}  // namespace Orvane::UI::TimelineAnimations
