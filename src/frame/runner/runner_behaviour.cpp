/*
 * Moves the player each frame and turns swipes into steering. Start samples the path and waits for
 * the game to enter play; StartRunner then swaps the state listener for the swipe listener. Update
 * either runs straight ahead or walks the sampled points, according to the control type. Both the
 * finish trigger and the last path point end in FinishLineReached, which wins once and stops the
 * runner.
 */
#include "frame/runner/runner_behaviour.h"

#include "foundation/extensions/vector_extensions.h"
#include "frame/sample_game/game_manager.h"

namespace Orvane::RunnerTemplate {
namespace {

using Controls::SimpleGameControls;
using GameTemplate::StateManager;

constexpr float PIXELS_TO_A_STEP = 100.0f;

}  // namespace

void RunnerBehaviour::Reflect(Type<RunnerBehaviour>& type) {
    type.Field("m_ControlType", &RunnerBehaviour::m_ControlType);
    type.Field("m_ForwardSpeed", &RunnerBehaviour::m_ForwardSpeed);
    type.Field("m_MaxForwardSpeed", &RunnerBehaviour::m_MaxForwardSpeed);
    type.Field("m_TranslationSpeed", &RunnerBehaviour::m_TranslationSpeed);
    type.Field("m_TurnSpeed", &RunnerBehaviour::m_TurnSpeed);
    type.Field("m_RotationSpeed", &RunnerBehaviour::m_RotationSpeed);
    type.Field("m_Path", &RunnerBehaviour::m_Path);
    type.Field("m_TranslationClampedValue", &RunnerBehaviour::m_TranslationClampedValue);
    type.Field("drawPointSpace", &RunnerBehaviour::drawPointSpace);
    type.Field("m_RunnerPawn", &RunnerBehaviour::m_RunnerPawn);
    type.Field("m_Animator", &RunnerBehaviour::m_Animator);
    type.State("m_PathIndex", &RunnerBehaviour::m_PathIndex);
    type.State("play", &RunnerBehaviour::play);
    type.Method("StartRunner", &RunnerBehaviour::StartRunner);
    type.Method("StopRunner", &RunnerBehaviour::StopRunner);
    type.Method("FinishLineReached", &RunnerBehaviour::FinishLineReached);
}

void RunnerBehaviour::Start() {
    // The path is sampled only here, so a path set later does not change the route. Without a path
    // the list stays empty and FollowPath does nothing.
    if (m_Path) pointList = m_Path->Curve().CalculateEvenlySpacedPoints(drawPointSpace);
    const Ref<StateManager> states = StateManager::Instance();
    states->UpdateStateChange.Add(this, &RunnerBehaviour::StartChecker);
    // A quick finger starts the game before its level has been built.
    StartChecker(states->GetState());
}

void RunnerBehaviour::StartChecker(GameTemplate::State state) {
    if (state == GameTemplate::State::INGAME) StartRunner();
}

void RunnerBehaviour::StartRunner() {
    // A second call while running would otherwise add the swipe listener twice.
    if (std::exchange(play, true)) return;
    SimpleGameControls::OnMove->Add(this, &RunnerBehaviour::CheckInput);
    // With the listener gone, a later return to play does not set this runner off again.
    StateManager::Instance()->UpdateStateChange.Remove(this, &RunnerBehaviour::StartChecker);
}

void RunnerBehaviour::StopRunner() {
    play = false;
    SimpleGameControls::OnMove->Remove(this, &RunnerBehaviour::CheckInput);
}

void RunnerBehaviour::FinishLineReached() {
    // The flag is never cleared, so reaching both the trigger and the end of the path still wins
    // once.
    if (std::exchange(finished, true)) return;
    GameTemplate::Snippets::GameManager::Instance()->Win();
    StopRunner();
}

void RunnerBehaviour::Update() {
    // This comes before the early return so that a stopped runner's animation gets 0. A speed of 5
    // against a maximum of 10 gives 0.5.
    m_Animator->SetFloat("Speed", play ? m_ForwardSpeed / m_MaxForwardSpeed : 0.0f);
    if (!play) return;

    if (m_ControlType == ControlType::ROTATION_CONTROL) {
        Transform& own = GetTransform();
        own.SetPosition(own.Position() + own.Forward() * m_ForwardSpeed * Time::Delta());
    } else if (m_ControlType == ControlType::TRANSLATION_CONTROL) {
        FollowPath();
    }
}

void RunnerBehaviour::FollowPath() {
    if (m_PathIndex < 0 || m_PathIndex >= std::ssize(pointList)) return;
    Transform& own = GetTransform();
    const Vector3 point = pointList[m_PathIndex];

    // A runner already standing on the point has no direction to face, so the turn is skipped.
    if (point != own.Position()) {
        const Quaternion facing = LookRotation(point - own.Position(), own.Up());
        // The fraction applies to the angle still left: at 0.02 seconds a frame and a turn speed
        // of 10, it closes a fifth of it.
        own.SetRotation(Slerp(own.Rotation(), facing, Time::Delta() * m_TurnSpeed));
    }
    const Vector3 next = VectorExtensions::MoveTowards(own.Position(), point, Time::Delta() * m_ForwardSpeed);
    own.SetPosition(next);
    // The index moves on by at most one point a frame, and passing the last one wins.
    if (next == point && ++m_PathIndex == std::ssize(pointList)) FinishLineReached();
}

void RunnerBehaviour::CheckInput(Vector2 /*position*/, Vector2 delta) {
    const float steps = delta.x / PIXELS_TO_A_STEP;
    if (m_ControlType == ControlType::ROTATION_CONTROL) {
        // A swipe of 50 pixels is 0.5 steps; at 1300 and 0.02 seconds a frame it turns the runner
        // 13 degrees.
        const Quaternion turn = AngleAxis(steps * m_RotationSpeed * Time::Delta(), Axis::UP);
        GetTransform().SetRotation(turn * GetTransform().Rotation());
    } else if (m_ControlType == ControlType::TRANSLATION_CONTROL) {
        SlidePawn(steps);
    }
}

void RunnerBehaviour::SlidePawn(float distance) {
    const auto limited = [&](float x) {
        return Clamp(x, m_TranslationClampedValue.x, m_TranslationClampedValue.y);
    };
    Transform& pawn = m_RunnerPawn->GetTransform();
    // The same bounds limit the step and the offset, so they need to include 0, or a still finger
    // would move the pawn.
    pawn.SetPosition(pawn.Position() + pawn.Right() * limited(distance));
    // Small steps add up, so the offset is limited as well: with bounds of -2 and 2, a pawn at 1.5
    // that slides by 1 ends at 2.
    pawn.SetLocalPosition(VectorExtensions::SetX(pawn.LocalPosition(), limited(pawn.LocalPosition().x)));
}

}  // namespace Orvane::RunnerTemplate
