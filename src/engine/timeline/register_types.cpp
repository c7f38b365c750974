/*
 * Registers the track, group, timeline and director types with reflection as engine types.
 */
#include "engine/timeline/register_types.h"

#include "engine/reflect/registry.h"
#include "engine/timeline/timeline_director.h"

namespace Engine {

void RegisterTimelineTypes() {
    Registry::Add<Track, GroupTrack, TimelineAsset, TimelineDirector>(Module::Engine);
}

}  // namespace Engine
