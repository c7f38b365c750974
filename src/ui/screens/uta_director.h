#pragma once

#include <functional>
#include <memory>

#include "engine/timeline/timeline_director.h"
#include "foundation/orvane.h"
#include "ui/screens/uta_timeline_asset.h"

namespace Orvane::UI::TimelineAnimations {

/// Plays the `UTATimelineAsset` of the timeline director beside it, and calls back when the play is over.
/// It is enabled only while it waits for that, and its object must stay active until then.
class UTADirector : public Component {
public:
    using Callback = std::function<void()>;

    static void Reflect(Type<UTADirector>& type);

    /// Starts afresh, forgetting the callback of a play under way.
    void Play(Callback endCallback = {});
    /// The end callback still runs, in the next frame.
    void Stop() { GetPlayableDirector()->Stop(); }
    void End();

    bool ShouldBreakInteractions() const;
    /// Throws when there is no timeline director, or its asset is of another kind.
    std::shared_ptr<UTATimelineAsset> GetPlayableAsset() const;
    Ref<TimelineDirector> GetPlayableDirector() const { return GetComponent<TimelineDirector>(); }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool IsPlaying() const { return m_Playable && m_Playable->IsPlaying(); }

    Ref<TimelineDirector> m_Playable;
    Callback m_EndCallback;
};

}  // namespace Orvane::UI::TimelineAnimations
