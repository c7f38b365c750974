#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/timeline/timeline_asset.h"

namespace Engine {

class PlayGraph;

enum class PlayState { Stopped, Playing, Paused };

/// Plays one timeline in scaled time, and tells its clips which scene objects their keys stand for.
/// It stops at the timeline's end, and when it is disabled.
class TimelineDirector : public Component {
public:
    static void Reflect(Type<TimelineDirector>& type);

    /// Moves every playing director on by this frame. For the frame loop.
    static void UpdateAll();

    /// Starts or resumes. The play head stands still in the first frame after a start.
    void Play();
    void Pause();
    /// Ends the clips under the play head and drops the graph, so that the next play is a fresh one.
    void Stop();
    /// Applies the timeline where the play head is, without playing it.
    void Evaluate();
    /// Stops, and makes the behaviours for the next play now.
    void RebuildGraph();

    PlayState State() const { return state; }
    bool IsPlaying() const { return state == PlayState::Playing; }
    /// Seconds from the timeline's start.
    float Time() const;

    std::shared_ptr<TimelineAsset> asset;
    std::map<std::string, Ref<Object>> references;  ///< By key. See `SceneReference`.
    bool playOnStart = true;

protected:
    void Start() override;
    void OnDisable() override { Stop(); }

private:
    /// The graph, built if need be; null without an asset. The copy outlives a hook that stops this director.
    std::shared_ptr<PlayGraph> Graph();
    void Step();

    std::shared_ptr<PlayGraph> graph;
    PlayState state = PlayState::Stopped;
    bool isFirstStep = false;
    ActiveList<TimelineDirector>::Seat seat;
};

}  // namespace Engine
