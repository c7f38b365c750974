/*
 * Drives one PlayGraph per director, built when first needed and dropped by Stop. Playing
 * directors sit in a shared list that UpdateAll steps once per call. Since clip hooks may call
 * back into the director, its state changes before they run.
 */
#include "engine/timeline/timeline_director.h"

#include "engine/core/class_wide.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/timeline/play_graph.h"

namespace Engine {
namespace {

ClassWide<ActiveList<TimelineDirector>> playing;

}  // namespace

void TimelineDirector::Reflect(Type<TimelineDirector>& type) {
    type.Field("asset", &TimelineDirector::asset);
    type.Field("references", &TimelineDirector::references);
    type.Field("playOnStart", &TimelineDirector::playOnStart);
    type.State("state", &TimelineDirector::State);
    type.State("time", &TimelineDirector::Time);
    type.Method("Play", &TimelineDirector::Play);
    type.Method("Pause", &TimelineDirector::Pause);
    type.Method("Stop", &TimelineDirector::Stop);
}

void TimelineDirector::UpdateAll() {
    playing->ForEach([](TimelineDirector& director) { director.Step(); });
}

void TimelineDirector::Play() {
    if (!IsActiveAndEnabled()) return Log::Warning("An inactive director cannot play", this);
    const auto current = Graph();
    if (!current) return;
    seat.Join(playing.Get(), *this);
    // Resuming skips the graph's start; the next step enters the paused clips again.
    if (std::exchange(state, PlayState::Playing) != PlayState::Stopped) return;
    isFirstStep = true;
    current->Start();
}

void TimelineDirector::Pause() {
    if (!IsPlaying()) return;
    state = PlayState::Paused;
    seat.Leave();
    Graph()->Pause();
}

void TimelineDirector::Stop() {
    state = PlayState::Stopped;
    seat.Leave();
    // The member is cleared first, so a hook that calls Stop again finds no graph, while the local
    // pointer keeps this one alive.
    if (const auto ended = std::exchange(graph, nullptr)) ended->Pause();
}

void TimelineDirector::Evaluate() {
    const auto current = Graph();
    if (!current) return;
    if (state == PlayState::Stopped) current->Start();
    current->Evaluate();
}

void TimelineDirector::RebuildGraph() {
    Stop();
    Graph();
}

float TimelineDirector::Time() const {
    return graph ? graph->Time() : 0.0f;
}

void TimelineDirector::Start() {
    if (playOnStart) Play();
}

std::shared_ptr<PlayGraph> TimelineDirector::Graph() {
    if (!graph && asset) graph = std::make_shared<PlayGraph>(asset, *this);
    return graph;
}

void TimelineDirector::Step() {
    // Held locally because a hook may stop the director and drop the graph during the advance.
    const auto current = graph;
    current->Advance(std::exchange(isFirstStep, false) ? 0.0f : Engine::Time::Delta());
    // A hook may also have started a new graph, which must not be stopped because the old one is
    // over.
    if (current == graph && IsPlaying() && current->IsOver()) Stop();
}

}  // namespace Engine
