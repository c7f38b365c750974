#pragma once

#include <deque>
#include <optional>
#include <string>

#include "foundation/pooling/object_pool.h"
#include "ui/feedback/floating_text.h"

namespace Orvane::UI::Widgets {

/// Sends pooled texts floating away from its own position.
class FloatingTextSpawner : public Component {
public:
    struct FloatingTextData {
        std::string Text;
        std::optional<Engine::Color> Color;
    };

    static void Reflect(Type<FloatingTextSpawner>& type);

    /// Unless texts may stack, it waits its turn.
    void Spawn(std::string text, std::optional<Color> color = {});
    /// Takes a text back, and starts the one that has waited longest.
    void FreeText(FloatingText& t);
    /// Ends every text, floating or waiting.
    void Clear();

    Ref<SceneObject> m_TextTemplate;  ///< Carries a `FloatingText`.
    int m_PoolCount = 5;
    bool m_AllowStack = false;
    float m_Duration = 1.0f;
    // In canvas units.
    float m_XTranslation = 0.0f;
    float m_YTranslation = 100.0f;
    Vector2 m_PositionRandomness;
    Vector2 m_TranslationRandomness;

    AnimationCurve m_AlphaCurve = AnimationCurve::Linear(0, 1, 1, 0);
    AnimationCurve m_ScaleCurve = AnimationCurve::Linear(0, 1, 1, 1);
    AnimationCurve m_XCurve = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve m_YCurve = AnimationCurve::Linear(0, 0, 1, 1);

private:
    void Awake() override;
    void OnDisable() override;

    Ref<Programming::Pooling::ObjectPool> m_Pool;
    std::deque<FloatingTextData> m_TextWaitingRoom;
};

}  // namespace Orvane::UI::Widgets
