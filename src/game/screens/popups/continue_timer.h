#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/tollan.h"

namespace Tollan {

/// The radial countdown of the offer to continue.
class ContinueTimer : public Component {
public:
    static void Reflect(Type<ContinueTimer>& type);

    /// Starts it, and forgets every listener.
    void Initialize(float seconds);
    void Pause() { ended = true; }
    void Play() { ended = false; }
    void Hide();
    void Clear();

    Ref<Image> circle;
    Ref<Label> text;
    Ref<SceneObject> holder;

    Event<> OnTimerStart;
    Event<> OnTimerEnd;

private:
    void Update() override;

    float timer = 0.0f;  ///< Seconds gone.
    float duration = 0.0f;
    bool ended = true;
};

}  // namespace Tollan
