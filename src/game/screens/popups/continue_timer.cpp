/*
 * Counts down frame by frame, drawing the time left as a shrinking circle and a number, and raises
 * OnTimerEnd once it runs out. `ended` also serves as the pause flag.
 */
#include "game/screens/popups/continue_timer.h"

namespace Tollan {

void ContinueTimer::Reflect(Type<ContinueTimer>& type) {
    type.Field("circle", &ContinueTimer::circle);
    type.Field("text", &ContinueTimer::text);
    type.Field("holder", &ContinueTimer::holder);
    type.State("timer", &ContinueTimer::timer);
    type.State("duration", &ContinueTimer::duration);
    type.State("ended", &ContinueTimer::ended);
    type.Method("Initialize", &ContinueTimer::Initialize);
    type.Method("Pause", &ContinueTimer::Pause);
    type.Method("Play", &ContinueTimer::Play);
    type.Method("Hide", &ContinueTimer::Hide);
    type.Method("Clear", &ContinueTimer::Clear);
}

void ContinueTimer::Initialize(float seconds) {
    // Drops the old listeners too, so new ones must be added after this call.
    Clear();
    holder->SetActive(true);
    timer = 0.0f;
    duration = seconds;
    ended = false;
    circle->SetFillAmount(1.0f);
}

void ContinueTimer::Hide() {
    holder->SetActive(false);
    ended = true;
}

void ContinueTimer::Clear() {
    OnTimerStart.Clear();
    OnTimerEnd.Clear();
}

void ContinueTimer::Update() {
    if (ended) return;
    // A duration of zero never enters this branch, which keeps the division below from meeting it.
    if (timer < duration) {
        timer += Time::Delta();
        circle->SetFillAmount(1.0f - timer / duration);
        // Adding one before truncating rounds up: with 4.8 seconds left it shows 5, and with 0.5
        // left, 1.
        text->SetText(std::to_string(TruncateToInt(duration - timer + 1.0f)));
    } else {
        text->SetText("0");
        // Set before the event, so a listener can restart the timer without being overruled.
        ended = true;
        OnTimerEnd.Raise();
    }
}

}  // namespace Tollan
