/*
 * Runs the clips of one timeline as nodes sorted by start time, each moving through the phases
 * from waiting to over. Advance and Evaluate set how far a node may be entered and share Visit,
 * which ends, enters and processes clips. Hooks go through Call, so that a failing clip does not
 * stop the others.
 */
#include "engine/timeline/play_graph.h"

#include "engine/core/errors.h"
#include "engine/timeline/timeline_director.h"

namespace Engine {
namespace {

// A clip from 2 to 4 holds until 7 if the next one starts there, or until the timeline's end if
// none follows. If the next starts at 3, its own end at 4 stands.
float HeldEnd(const Track& track, const TimelineClip& clip, float timelineEnd) {
    float end = timelineEnd;
    for (const TimelineClip& other : track.clips) {
        if (other.start > clip.start) end = std::min(end, other.start);
    }
    return std::max(end, clip.End());
}

}  // namespace

PlayGraph::PlayGraph(std::shared_ptr<TimelineAsset> asset, TimelineDirector& director)
    : timeline(std::move(asset)), context(director) {
    const std::vector<Track*> tracks = timeline->AllTracks();
    for (Track* track : tracks) track->CreateTrackMixer();
    duration = timeline->Duration();
    for (const Track* track : tracks) {
        for (const TimelineClip& clip : track->clips) {
            if (clip.asset) Guarded(&director, [&] { AddNode(*track, clip, director); });
        }
    }
    // Stability keeps track order among clips with equal starts.
    std::ranges::stable_sort(nodes, {}, &Node::start);
}

void PlayGraph::AddNode(const Track& track, const TimelineClip& clip, TimelineDirector& owner) {
    const float end = clip.hold ? HeldEnd(track, clip, duration) : clip.End();
    nodes.push_back({clip.asset->CreatePlayable(owner), clip.start, clip.duration, end});
}

void PlayGraph::Start() {
    for (Node& node : nodes) Guarded(context.Get(), [&] { node.behaviour->OnGraphStart(); });
}

void PlayGraph::Advance(float seconds) {
    time = std::min<double>(time + seconds, duration);
    Visit(Phase::Playing);
}

void PlayGraph::Evaluate() {
    Visit(Phase::Evaluated);
}

void PlayGraph::Pause() {
    ++pauseCount;
    for (Node& node : nodes) {
        // A waiting node is entered again by the next advance; one already past its end is not.
        if (node.IsEntered()) Leave(node, Time() >= node.end ? Phase::Over : Phase::Waiting);
    }
}

void PlayGraph::Visit(Phase entering) {
    const bool isPlayback = entering == Phase::Playing;
    const int pausesBefore = pauseCount;
    // Endings come first, so that a clip has the last word over the one that it follows.
    for (Node& node : nodes) {
        if (node.IsEntered() && Time() >= node.end) Leave(node, Phase::Over);
    }
    for (Node& node : nodes) {
        // A changed count means a hook paused the graph. The sorting lets the first later start
        // end the walk.
        if (pauseCount != pausesBefore || node.start > Time()) return;
        // Relies on the order of the enum: playback enters an evaluated clip anew, but evaluation
        // leaves a playing one as it is.
        if (node.phase < entering) {
            node.phase = entering;
            Call(node, &PlayableBehaviour::OnBehaviourPlay, isPlayback);
        }
        // The hook just called may have paused the graph or thrown.
        if (!node.IsEntered()) continue;
        if (Time() >= node.end) {
            Leave(node, Phase::Over);
        } else {
            Call(node, &PlayableBehaviour::ProcessFrame, isPlayback);
        }
    }
}

void PlayGraph::Leave(Node& node, Phase next) {
    // The phase changes before the hook runs, so a pause from inside it does not leave this node
    // twice.
    const bool wasPlayback = std::exchange(node.phase, next) == Phase::Playing;
    Call(node, &PlayableBehaviour::OnBehaviourPause, wasPlayback);
}

void PlayGraph::Call(Node& node, Hook hook, bool isPlayback) {
    // Uses the clip's own length, so a held clip freezes: start 2, duration 3 and time 8 give 3.
    const bool ranOut = Time() >= node.start + node.duration;
    const ClipFrame frame{ranOut ? node.duration : Time() - node.start, node.duration, isPlayback};
    bool succeeded = false;
    Guarded(context.Get(), [&] {
        std::invoke(hook, *node.behaviour, frame);
        succeeded = true;
    });
    if (!succeeded) node.phase = Phase::Over;
}

}  // namespace Engine
