/*
 * Registers the level, the manager and the step method of the level bar demo under their names for
 * reflection.
 */
#include "samples/ui/level_progression_bar_demo.h"

namespace Orvane::Demos {

void LevelProgressionBarDemo::Reflect(Type<LevelProgressionBarDemo>& type) {
    type.Field("m_CurrentLevel", &LevelProgressionBarDemo::m_CurrentLevel);
    type.Field("m_Manager", &LevelProgressionBarDemo::m_Manager);
    type.Method("NextLevel", &LevelProgressionBarDemo::NextLevel);
}

}  // namespace Orvane::Demos
