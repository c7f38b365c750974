#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// What a camera paints over before it draws. `Sky` without a sky material is `Color`.
enum class ClearMode { Sky, Color, Nothing };

/// A component beside a camera that takes each of its frames, while enabled, and fills `destination`.
class IImageEffect {
public:
    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                               const std::shared_ptr<RenderTexture>& destination) = 0;

protected:
    ~IImageEffect() = default;
};

/// Looks along its z axis. Screen points are pixels from the bottom left, with z the distance ahead.
class Camera : public Component {
public:
    static void Reflect(Type<Camera>& type);

    /// The enabled camera tagged "MainCamera", or else the first to draw on the screen. False without any.
    static Ref<Camera> Main();
    /// The enabled cameras in drawing order.
    static std::vector<Ref<Camera>> All();

    /// The viewport in pixels of the screen or the target.
    Rect PixelRect() const;
    float Aspect() const;

    Matrix4 ViewMatrix() const;
    /// For a view space that looks along -z, as in OpenGL. Entry (row, column) is `[column][row]`.
    Matrix4 ProjectionMatrix() const;
    /// From now on the lens fields no longer shape the view.
    void SetProjectionMatrix(const Matrix4& matrix) { ownProjection = matrix; }
    void ResetProjectionMatrix() { ownProjection.reset(); }

    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// The same with the viewport running from 0 to 1.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    float fieldOfView = 60.0f;  ///< Vertical, in degrees.
    /// A narrower view keeps the width that it would have at this aspect, and shows more height instead.
    float minAspect = 0.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< Half the height of the view.
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    float depth = 0.0f;  ///< Cameras draw from the lowest to the highest.
    LayerMask cullingMask;
    ClearMode clear = ClearMode::Sky;
    Color backgroundColor{0.15f, 0.21f, 0.44f};
    std::shared_ptr<RenderTexture> targetTexture;  ///< None for the screen.

private:
    void OnEnable() override;
    void OnDisable() override { seat.Leave(); }

    std::optional<Matrix4> ownProjection;
    ActiveList<Camera>::Seat seat;
};

}  // namespace Engine
