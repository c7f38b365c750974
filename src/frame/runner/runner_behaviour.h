#pragma once

#include "engine/animation/animator.h"
#include "frame/game_template/state.h"
#include "math/bezier/bezier_path.h"

namespace Orvane::RunnerTemplate {

enum class ControlType {
    NONE,
    ROTATION_CONTROL,     ///< Runs straight ahead; a swipe turns it.
    TRANSLATION_CONTROL,  ///< Follows its path; a swipe slides its pawn sideways.
};

/// The player of a runner level. It sets off when the game enters play, and only once in its life.
class RunnerBehaviour : public Component {
public:
    static void Reflect(Type<RunnerBehaviour>& type);

    void StartRunner();
    void StopRunner();
    /// Wins the level, the first time.
    void FinishLineReached();

    RunnerTemplate::ControlType ControlType() const { return m_ControlType; }
    void SetControlType(RunnerTemplate::ControlType type) { m_ControlType = type; }
    float Speed() const { return m_ForwardSpeed; }
    void SetSpeed(float speed) { m_ForwardSpeed = speed; }
    float MaxForwardSpeed() const { return m_MaxForwardSpeed; }
    void SetMaxForwardSpeed(float speed) { m_MaxForwardSpeed = speed; }
    float TurnSpeed() const { return m_TurnSpeed; }
    void SetTurnSpeed(float speed) { m_TurnSpeed = speed; }
    float RotationSpeed() const { return m_RotationSpeed; }
    void SetRotationSpeed(float speed) { m_RotationSpeed = speed; }
    Ref<BezierCurve::BezierPath> Path() const { return m_Path; }
    void SetPath(const Ref<BezierCurve::BezierPath>& path) { m_Path = path; }
    Vector2 TranslationClampedValue() const { return m_TranslationClampedValue; }
    void SetTranslationClampedValue(Vector2 bounds) { m_TranslationClampedValue = bounds; }
    Ref<SceneObject> RunnerPawn() const { return m_RunnerPawn; }
    void SetRunnerPawn(const Ref<SceneObject>& pawn) { m_RunnerPawn = pawn; }

private:
    void Start() override;
    void Update() override;

    void StartChecker(GameTemplate::State state);
    void CheckInput(Vector2 position, Vector2 delta);
    void FollowPath();
    void SlidePawn(float distance);

    RunnerTemplate::ControlType m_ControlType = ControlType::NONE;
    float m_ForwardSpeed = 0.0f;          ///< Units a second.
    float m_MaxForwardSpeed = 10.0f;      ///< The speed at which the animation's "Speed" is 1.
    float m_TranslationSpeed = 1.0f;      ///< Stored only.
    float m_TurnSpeed = 10.0f;            ///< How quickly it faces along its path.
    float m_RotationSpeed = 1300.0f;      ///< Degrees a second while the finger moves 100 pixels a frame.
    Ref<BezierCurve::BezierPath> m_Path;  ///< Its points are taken as world positions.
    Vector2 m_TranslationClampedValue;    ///< The least and the greatest sideways offset, and step.
    float drawPointSpace = 0.5f;
    Ref<SceneObject> m_RunnerPawn;
    Ref<Animator> m_Animator;

    std::vector<Vector3> pointList;
    int m_PathIndex = 0;  ///< The next point to reach.
    bool play = false;
    bool finished = false;
};

}  // namespace Orvane::RunnerTemplate
