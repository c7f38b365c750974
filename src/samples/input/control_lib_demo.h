#pragma once

#include "input/hub/simple_game_controls.h"

namespace Engine {
class Label;
}

namespace Orvane::Demos {

/// Shows what the single-pointer controls see, with UI controls for their swipe thresholds and the hub's
/// locks.
class ControlLibDemo final : public Component {
public:
    static void Reflect(Type<ControlLibDemo>& type);

    void OnControlStartedToggleChanged(bool started);
    void OnSwipeOnMoveToggleChanged(bool swipeOnMove);
    void OnSwipeCmDistanceChanged(float centimetres);
    void OnSwipeTimeChanged(float seconds);
    void SetLockA(bool locked);
    void SetLockB(bool locked);

    float m_SwipeMinCmDistanceSqr = 0.6f;
    float m_SwipeTimeThreshold = 0.25f;
    bool m_SwipeOnMove = false;
    Ref<Label> m_DistanceText, m_TimeText, m_DebugText;

private:
    void Awake() override;
    void Update() override;

    void ApplyThresholds();

    Controls::SimpleGameControls m_Controls;
};

}  // namespace Orvane::Demos
