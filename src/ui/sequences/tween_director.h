#pragma once

#include <memory>

#include "engine/timeline/timeline_director.h"
#include "engine/ui/event_system.h"
#include "foundation/orvane.h"
#include "ui/sequences/tween_timeline_asset.h"

namespace Orvane::Animation::Tweening {

/// Plays the `TweenTimelineAsset` of the timeline director beside it, with UI input off meanwhile if the
/// asset asks for that. It is enabled only during a play.
class TweenDirector : public Component {
public:
    static void Reflect(Type<TweenDirector>& type);

    void Play();
    void Evaluate() { Director()->Evaluate(); }
    void Stop() { Director()->Stop(); }

    Ref<TimelineDirector> Director() const { return GetComponent<TimelineDirector>(); }
    /// Throws when there is no timeline director, or its asset is of another kind.
    std::shared_ptr<TweenTimelineAsset> PlayableAsset() const;

    static inline ClassWide<Event<>> OnSequenceCompleted;  ///< The play of any director has ended.

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void TakeInputLock();
    static void UpdateInputNextFrame();
    static Routine UpdateInput(Ref<EventSystem> system);

    static inline ClassWide<int> s_InputLock;  ///< The directors that block input now.
    static inline ClassWide<Ref<EventSystem>> s_MainEventSystem;

    bool holdsInputLock = false;
};

}  // namespace Orvane::Animation::Tweening
