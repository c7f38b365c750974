#pragma once

#include <string>
#include <vector>

#include "input/hub/i_controllable.h"

namespace Orvane::Controls {

/// A receiver that recognises taps, double taps and swipes. A release calls its hooks in the order swipe,
/// tap or double tap, released.
class Controllable : public Object, public IControllable {
public:
    static constexpr float TAP_MAXPIXELDISTANCE = 10.0f;
    static constexpr float TAP_MAXDELAY = 0.2f;
    static constexpr float DOUBLETAP_MAXPIXELDISTANCE = 30.0f;
    static constexpr float DOUBLETAP_MAXDELAY = 0.5f;

    /// What is known of one pointer. It is kept after the release.
    struct TouchInput {
        Vector2 CmPosition() const;

        int Id = 0;
        Vector2 InitialPosition;
        float InitialTimestamp = 0.0f;
        Vector2 Position;
        float Timestamp = 0.0f;
        bool InputUsedSwipe = false;
        bool PressOnUI = false;
        bool Free = true;
    };

    void StartControls();
    void StopControls();

    /// A swipe covers `distance`, in squared centimetres, within `time` of the press. With `swipeOnMove` it
    /// does not wait for the release.
    void SetSwipeThresholds(float distance, float time, bool swipeOnMove);
    /// One line for each pointer.
    std::string GetDebugString() const;

    void ResetInputs() override { m_RecordedInputs.clear(); }
    void NotifyInputPressed(int inputId, Vector2 position, float timeStamp) final;
    void NotifyInputMoved(int inputId, Vector2 position, Vector2 delta, float timeStamp) final;
    void NotifyInputHeld(int inputId, Vector2 position, float timeStamp) final;
    void NotifyInputReleased(int inputId, Vector2 position, float timeStamp) final;
    void NotifyAttitudeChanged(Quaternion orientation, float timeStamp) final;
    /// Tells whether it was the second of a double tap.
    bool NotifyTapInput(int inputId, Vector2 position, float timeStamp);

protected:
    virtual void OnInputPressed(int inputId, Vector2 position, float timeStamp) = 0;
    virtual void OnInputHeld(int inputId, Vector2 position, float timeStamp) = 0;
    virtual void OnInputMoved(int inputId, Vector2 position, Vector2 delta, float timeStamp) = 0;
    virtual void OnInputReleased(int inputId, Vector2 position, float timeStamp) = 0;
    virtual void OnTapInput(int inputId, Vector2 position, float timeStamp) = 0;
    virtual void OnDoubleTapInput(int inputId, Vector2 position, float timeStamp) = 0;
    /// `direction` is the pixels from the press.
    virtual void OnSwipeInput(int inputId, Vector2 direction, float timeStamp) = 0;
    virtual void OnAttitudeChanged(Quaternion orientation, float timeStamp) = 0;

private:
    TouchInput* Find(int inputId);
    TouchInput& Begin(int inputId, Vector2 position, float timeStamp);
    /// Moves the pointer's record, or begins one.
    TouchInput& Follow(int inputId, Vector2 position, float timeStamp);
    bool IsSwipe(const TouchInput& touch) const;
    /// Takes a copy, since a hook may reset the records.
    void RecogniseGestures(TouchInput touch);

    std::vector<TouchInput> m_RecordedInputs;
    Vector2 m_LastTapInputPos;  ///< Of the last single tap's press, as is the time.
    float m_LastTapInputTS = -1.0f;
    float m_LastTapReleaseTS = -1.0f;
    float m_SwipeMinCmDistanceSqr = 0.6f;
    float m_SwipeTimeThreshold = 0.25f;
    bool m_SwipeOnMove = false;
};

}  // namespace Orvane::Controls
