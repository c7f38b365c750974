#pragma once

#include <memory>

#include "ui/screens/events/event_with_scene_references.h"
#include "ui/screens/uta_playable_track.h"

namespace Orvane::UI::TimelineAnimations {

class UTAEventBehaviour : public PlayableBehaviour {
public:
    void OnBehaviourPlay(const ClipFrame& frame) override;

    void SetContext(TimelineDirector& director) { m_Context = director; }
    void Trigger() const;

    std::shared_ptr<EventWithSceneReferences> m_Event;

private:
    Ref<TimelineDirector> m_Context;
};

/// A clip that makes its calls when the play head reaches it, but not when it is only evaluated.
class UTAEvent : public PlayableAsset {
public:
    static void Reflect(Type<UTAEvent>& type);

    std::unique_ptr<PlayableBehaviour> CreatePlayable(TimelineDirector& director) const override;
    float Duration() const override { return 0.2f; }

    void UnlinkDuplicateReferences(TimelineDirector& director, ReferenceKeys& keys);

    UTAEventBehaviour template_;
    std::shared_ptr<EventWithSceneReferences> m_Event;
};

/// A track of `UTAEvent` clips, which it keeps at their natural length.
class UTAEventTrack : public UTABaseTrack {
public:
    void CreateTrackMixer() override;

    void UnlinkDuplicateReferences(TimelineDirector& director, ReferenceKeys& keys);
};

}  // namespace Orvane::UI::TimelineAnimations
