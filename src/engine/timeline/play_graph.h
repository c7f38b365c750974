#pragma once

#include <memory>
#include <vector>

#include "engine/timeline/timeline_asset.h"

namespace Engine {

/// One play of a timeline: a behaviour for each clip, and a play head that only moves forward.
/// A behaviour may pause the graph from inside any of its hooks.
class PlayGraph {
public:
    PlayGraph(std::shared_ptr<TimelineAsset> timeline, TimelineDirector& director);

    float Time() const { return static_cast<float>(time); }
    bool IsOver() const { return Time() >= duration; }

    void Start();
    /// Plays on by that many seconds. A clip that lies wholly within them still starts and ends.
    void Advance(float seconds);
    /// Shows the clips under the play head without playing them.
    void Evaluate();
    /// Pauses the clips under the play head. The next advance starts them again.
    void Pause();

private:
    enum class Phase { Waiting, Evaluated, Playing, Over };

    struct Node {
        std::unique_ptr<PlayableBehaviour> behaviour;
        float start = 0.0f;
        float duration = 0.0f;
        float end = 0.0f;  ///< Later than the clip's own for one that holds.
        Phase phase = Phase::Waiting;

        bool IsEntered() const { return phase == Phase::Evaluated || phase == Phase::Playing; }
    };

    using Hook = void (PlayableBehaviour::*)(const ClipFrame&);

    void AddNode(const Track& track, const TimelineClip& clip, TimelineDirector& owner);
    void Visit(Phase entering);
    void Leave(Node& node, Phase next);
    void Call(Node& node, Hook hook, bool isPlayback);

    std::shared_ptr<TimelineAsset> timeline;
    Ref<Object> context;      ///< For the log.
    std::vector<Node> nodes;  ///< By start time, then by track.
    float duration = 0.0f;
    double time = 0.0;
    int pauseCount = 0;
};

}  // namespace Engine
