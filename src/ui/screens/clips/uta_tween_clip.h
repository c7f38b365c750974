/*
 * Adds a target rectangle and a curve to the basic clip. When the timeline starts, the clip may
 * switch the rectangle's object on or off; when the graph is built, it hands the resolved
 * rectangle and the curve to the behaviour, which passes its linear progress through the curve.
 */
#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/scene/rect_transform.h"
#include "engine/timeline/scene_reference.h"
#include "ui/screens/clips/uta_base_clip.h"

namespace Orvane::UI::TimelineAnimations {

/// What becomes of a clip's object when the timeline starts.
enum class EnableBehaviour { DoNothing, Enable, Disable };

/// Animates one rectangle. Its progress is its curve's value, which may leave 0..1.
class UTATweenPlayableBehaviour : public UTABasePlayableBehaviour {
public:
    Ref<RectTransform> m_AffectedTransform;
    AnimationCurve m_AnimationCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

protected:
    // The end value is the curve's value at 1, not 1 itself: a curve that falls from 1 to 0 plays
    // the animation backwards.
    float ComputeProgress(float baseProgress) const override {
        return m_AnimationCurve.Evaluate(baseProgress);
    }
    std::string_view MissingReference() const override {
        return m_AffectedTransform ? "" : "affected rectangle";
    }

    // Dereferences the rectangle, so it must exist by then.
    void SetActive(bool active) const { m_AffectedTransform->GetObject().SetActive(active); }
};

// The clip half; `B` must have the two public members that `PrepareReferences` fills.
template <class B>
class UTATweenClip : public UTABaseClip<B> {
public:
    static void Reflect(Type<UTATweenClip>& type) {
        type.template Base<UTABaseClip<B>>();
        type.Field("m_AffectedTransform", &UTATweenClip::m_AffectedTransform);
        type.Field("m_AnimationCurve", &UTATweenClip::m_AnimationCurve);
        type.Field("m_TrackStartBehaviour", &UTATweenClip::m_TrackStartBehaviour);
    }

    void OnTrackPlay(const TimelineDirector& director) const override {
        const Ref<RectTransform> rect = m_AffectedTransform.Resolve(director);
        // An unresolved rectangle is no error here, as some clips can play without one.
        if (!rect || m_TrackStartBehaviour == EnableBehaviour::DoNothing) return;
        rect->GetObject().SetActive(m_TrackStartBehaviour == EnableBehaviour::Enable);
    }

    SceneReference<RectTransform> m_AffectedTransform;
    AnimationCurve m_AnimationCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    EnableBehaviour m_TrackStartBehaviour = EnableBehaviour::DoNothing;

protected:
    // An override has to call this, or its behaviour keeps the template's rectangle and curve.
    void PrepareReferences(B& clone, const TimelineDirector& resolver) const override {
        clone.m_AffectedTransform = m_AffectedTransform.Resolve(resolver);
        clone.m_AnimationCurve = m_AnimationCurve;
    }
};

}  // namespace Orvane::UI::TimelineAnimations
