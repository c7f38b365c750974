/*
 * Passes UI changes on to a set of pointer controls and shows their debug text. Each threshold
 * handler stores its value in a field and then sends all the thresholds together through
 * ApplyThresholds. Update first runs the shared control hub and then writes the text, so the
 * display follows that frame's input. Awake only adds the gesture handlers; starting and stopping
 * the controls is left to their toggle.
 */
#include "samples/input/control_lib_demo.h"

#include "engine/core/text_format.h"
#include "engine/ui/label.h"
#include "input/hub/control_manager.h"

namespace Orvane::Demos {
namespace {

using namespace Controls;

void SetLock(const std::string& name, bool locked) {
    ControlManager& hub = ControlManager::Instance();
    // A and B are added and released under their own names, so each toggle names only its own
    // lock.
    locked ? hub.AddLock(name) : hub.ReleaseLock(name);
}

}  // namespace

void ControlLibDemo::Reflect(Type<ControlLibDemo>& type) {
    type.Field("m_SwipeMinCmDistanceSqr", &ControlLibDemo::m_SwipeMinCmDistanceSqr);
    type.Field("m_SwipeTimeThreshold", &ControlLibDemo::m_SwipeTimeThreshold);
    type.Field("m_SwipeOnMove", &ControlLibDemo::m_SwipeOnMove);
    type.Field("m_DistanceText", &ControlLibDemo::m_DistanceText);
    type.Field("m_TimeText", &ControlLibDemo::m_TimeText);
    type.Field("m_DebugText", &ControlLibDemo::m_DebugText);
    type.Method("OnControlStartedToggleChanged", &ControlLibDemo::OnControlStartedToggleChanged);
    type.Method("OnSwipeOnMoveToggleChanged", &ControlLibDemo::OnSwipeOnMoveToggleChanged);
    type.Method("OnSwipeCmDistanceChanged", &ControlLibDemo::OnSwipeCmDistanceChanged);
    type.Method("OnSwipeTimeChanged", &ControlLibDemo::OnSwipeTimeChanged);
    type.Method("SetLockA", &ControlLibDemo::SetLockA);
    type.Method("SetLockB", &ControlLibDemo::SetLockB);
}

void ControlLibDemo::OnControlStartedToggleChanged(bool started) {
    started ? m_Controls.StartControls() : m_Controls.StopControls();
}

void ControlLibDemo::OnSwipeOnMoveToggleChanged(bool swipeOnMove) {
    m_SwipeOnMove = swipeOnMove;
    ApplyThresholds();
}

void ControlLibDemo::OnSwipeCmDistanceChanged(float centimetres) {
    // The threshold is kept squared while the label shows plain centimetres: 0.5 is stored as 0.25
    // and shown as 0.50cm. The default of 0.6 is therefore a distance of about 0.77 cm.
    m_SwipeMinCmDistanceSqr = centimetres * centimetres;
    ApplyThresholds();
    m_DistanceText->SetText(FormatText("Swipe Min Dist: {0:0.00}cm", centimetres));
}

void ControlLibDemo::OnSwipeTimeChanged(float seconds) {
    m_SwipeTimeThreshold = seconds;
    ApplyThresholds();
    m_TimeText->SetText(FormatText("Swipe Max Time: {0:0.00}s", seconds));
}

void ControlLibDemo::SetLockA(bool locked) {
    SetLock("A", locked);
}

void ControlLibDemo::SetLockB(bool locked) {
    SetLock("B", locked);
}

void ControlLibDemo::Awake() {
    // This is where a game would answer the gestures.
    SimpleGameControls::OnTap->Add(this, [](Vector2 /*position*/) {});
    // The empty handlers take the position for a tap or double tap, but the direction for a swipe.
    SimpleGameControls::OnSwipe->Add(this, [](Vector2 /*direction*/) {});
    SimpleGameControls::OnDoubleTap->Add(this, [](Vector2 /*position*/) {});
}

void ControlLibDemo::Update() {
    ControlManager& hub = ControlManager::Instance();
    hub.ManualUpdate();
    // Any lock the hub reports replaces the debug text, whether or not it came from these toggles.
    m_DebugText->SetText(hub.Lock() ? "LOCKED" : m_Controls.GetDebugString());
}

void ControlLibDemo::ApplyThresholds() {
    // The three values go in one call, so a change to one sends the current values of the other
    // two again.
    m_Controls.SetSwipeThresholds(m_SwipeMinCmDistanceSqr, m_SwipeTimeThreshold, m_SwipeOnMove);
}

}  // namespace Orvane::Demos
