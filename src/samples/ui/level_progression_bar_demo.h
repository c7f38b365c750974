/*
 * Shows the current level on a bar at the start, and the next one at each call.
 */
#pragma once

#include "frame/level_bar/level_progression_manager.h"

namespace Orvane::Demos {

/// Steps a level bar through the levels.
class LevelProgressionBarDemo : public Component {
public:
    static void Reflect(Type<LevelProgressionBarDemo>& type);

    // Raised before it is passed on: from 1, the first call shows level 2.
    void NextLevel() { m_Manager->Initialize(++m_CurrentLevel); }

    int m_CurrentLevel = 1;
    Ref<LevelProgression::LevelProgressionManager> m_Manager;

private:
    void Start() override { m_Manager->Initialize(m_CurrentLevel); }
};

}  // namespace Orvane::Demos
