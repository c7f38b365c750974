#pragma once

#include <functional>
#include <string>

#include "engine/animation/animation_curve.h"
#include "foundation/orvane.h"

namespace Engine {
class Label;
}

namespace Orvane::UI::Widgets {

/// A label that drifts, scales and fades along curves, and then hides itself.
class FloatingText : public Component {
public:
    using EndCallback = std::function<void(FloatingText&)>;

    /// Starts at `parent`, give or take half of `positionRandomness`. Distances are in canvas units.
    void Float(const Transform& parent, Vector2 positionRandomness, std::string text, float duration,
               float xTranslation, float yTranslation, const AnimationCurve& alphaCurve,
               const AnimationCurve& scaleCurve, const AnimationCurve& xCurve, const AnimationCurve& yCurve,
               EndCallback endCallback = {});
    /// Lasts until the text is hidden.
    void SetColor(Color c);
    Ref<Label> GetGraphic() const { return m_UIText; }

private:
    /// Its start and travel are in world units.
    struct Flight {
        Vector2 start;
        Vector2 travel;
        float duration;
        AnimationCurve alpha, scale, x, y;
    };

    void Awake() override;
    void OnDisable() override;

    Routine Fly(Flight flight, EndCallback endCallback);
    void Show(const Flight& flight, float progress);

    Ref<Label> m_UIText;
    Color m_DefaultColor;
};

}  // namespace Orvane::UI::Widgets
