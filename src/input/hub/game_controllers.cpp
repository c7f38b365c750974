/*
 * Turns the engine's touches, mouse buttons and gyroscope into direct calls on the control hub.
 * Each controller's update reads the clock once, so whatever it reports in one call carries the
 * same time stamp, and the attitude follows the pointers. The two controllers differ only in where
 * their pointers come from, while the gyroscope is handled by the base class and quietly does
 * nothing on a device that has none.
 */
#include "input/hub/game_controllers.h"

#include "engine/device/input.h"
#include "input/hub/control_manager.h"

namespace Orvane::Controls {
namespace {

constexpr float GYROSCOPE_INTERVAL = 0.01f;
using Input::LEFT_BUTTON;
using Input::RIGHT_BUTTON;

}  // namespace

BaseGameController::BaseGameController() : m_Gyroscope(Input::GetGyroscope()) {
    // Sampling starts off, so no attitude reaches the hub until the gyroscope is enabled.
    DisableGyroscope();
}

void BaseGameController::EnableGyroscope() {
    if (!m_Gyroscope) return;
    m_Gyroscope->enabled = true;
    m_Gyroscope->updateInterval = GYROSCOPE_INTERVAL;
}

void BaseGameController::DisableGyroscope() {
    if (m_Gyroscope) m_Gyroscope->enabled = false;
}

void BaseGameController::ReportAttitude(float timeStamp) const {
    if (m_Gyroscope && m_Gyroscope->enabled) {
        ControlManager::Instance().NotifyAttitudeChanged(m_Gyroscope->attitude, timeStamp);
    }
}

void MobileGameController::ManualUpdate() {
    ControlManager& hub = ControlManager::Instance();
    const auto timeStamp = static_cast<float>(Time::Real());
    for (const Touch& touch : Input::Touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                hub.NotifyInputPressed(touch.fingerId, touch.position, timeStamp);
                break;
            case TouchPhase::Moved:
                hub.NotifyInputMoved(touch.fingerId, touch.position, touch.delta, timeStamp);
                break;
            case TouchPhase::Stationary:
                hub.NotifyInputHeld(touch.fingerId, touch.position, timeStamp);
                break;
            // A cancelled touch ends like a lifted one, so that receivers do not wait for a finger
            // that will not report again.
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                hub.NotifyInputReleased(touch.fingerId, touch.position, timeStamp);
                break;
        }
    }
    ReportAttitude(timeStamp);
}

void PCGameController::ManualUpdate() {
    const auto timeStamp = static_cast<float>(Time::Real());
    ReportLeftButton(Input::MousePosition(), timeStamp);
    ReportRightButton(Input::MousePosition(), timeStamp);
    ReportAttitude(timeStamp);
}

void PCGameController::ReportLeftButton(Vector2 position, float timeStamp) {
    ControlManager& hub = ControlManager::Instance();
    if (Input::WasMousePressed(LEFT_BUTTON)) {
        hub.NotifyInputPressed(LEFT_BUTTON, position, timeStamp);
        // The press is the base of the first delta. Without it the first move would be measured
        // from where the previous drag ended.
        m_LastPos = position;
    } else if (Input::WasMouseReleased(LEFT_BUTTON)) {
        hub.NotifyInputReleased(LEFT_BUTTON, position, timeStamp);
    } else if (Input::IsMouseHeld(LEFT_BUTTON)) {
        // A held left button is reported as a move even when the mouse rests, with a zero delta.
        // Going from (100, 50) to (104, 50) gives (4, 0).
        hub.NotifyInputMoved(LEFT_BUTTON, position, position - m_LastPos, timeStamp);
        m_LastPos = position;
    }
}

void PCGameController::ReportRightButton(Vector2 position, float timeStamp) {
    ControlManager& hub = ControlManager::Instance();
    if (Input::WasMousePressed(RIGHT_BUTTON)) {
        m_RightButtonPressedPos = position;
        hub.NotifyInputPressed(RIGHT_BUTTON, position, timeStamp);
    } else if (Input::WasMouseReleased(RIGHT_BUTTON)) {
        hub.NotifyInputReleased(RIGHT_BUTTON, position, timeStamp);
    } else if (Input::IsMouseHeld(RIGHT_BUTTON)) {
        // The stored press position is sent while the button is down, and only the release carries
        // where the mouse is by then.
        hub.NotifyInputHeld(RIGHT_BUTTON, m_RightButtonPressedPos, timeStamp);
    }
}

}  // namespace Orvane::Controls
