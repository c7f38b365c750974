#pragma once

#include <memory>
#include <optional>

#include "engine/animation/animation_curve.h"
#include "foundation/orvane.h"
#include "foundation/patterns/singleton_behaviour.h"

namespace Engine {
class Canvas;
class Image;
class Sprite;
}  // namespace Engine

namespace Orvane::UI::Widgets {

/// Covers the screen with an image whose opacity follows a curve. Its object has the canvas and the image.
class FlashEffect : public Programming::Patterns::SingletonBehaviour<FlashEffect> {
public:
    /// A straight fall from 1 to 0.
    static const AnimationCurve CURVE_DEFAULT;

    static void Reflect(Type<FlashEffect>& type);

    /// Flashes the scene's effect, made from the template "FlashEffect" if there is none. White by default.
    static void GlobalFlash(float duration, std::optional<Color> color = {},
                            std::optional<AnimationCurve> curve = {}, std::shared_ptr<Sprite> sprite = {});
    /// Deprecated: warns, and calls `GlobalFlash`.
    static void StaticFlash(float duration, std::optional<Color> color = {},
                            std::optional<AnimationCurve> curve = {}, std::shared_ptr<Sprite> sprite = {});

    /// What is left out comes from the fields.
    void Flash(std::optional<float> duration = {}, std::optional<Color> color = {},
               std::optional<AnimationCurve> curve = {}, std::shared_ptr<Sprite> sprite = {});
    void SimpleFlash() { Flash(); }

    float m_Duration = 0.5f;
    Color m_Color = Colors::WHITE;
    AnimationCurve m_AnimationCurve = CURVE_DEFAULT;
    std::shared_ptr<Sprite> m_Sprite;

private:
    void Awake() override;

    /// Replaces the flash that is running.
    void StartFlashRoutine(float duration, Color color, AnimationCurve curve, std::shared_ptr<Sprite> sprite);
    void StopFlashRoutine() { m_FlashRoutine.Stop(); }
    Routine FlashRoutine(float duration, Color color, AnimationCurve curve, std::shared_ptr<Sprite> sprite);

    Ref<Image> m_Image;
    Ref<Canvas> m_Canvas;
    RoutineHandle m_FlashRoutine;
};

}  // namespace Orvane::UI::Widgets
