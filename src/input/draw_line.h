#pragma once

#include <memory>
#include <vector>

#include "input/hub/i_controllable.h"

namespace Engine {
class Camera;
class EdgeCollider2D;
class LineRenderer;
class Material;
}  // namespace Engine

namespace Orvane::DrawLine {

/// Draws lines that follow one finger, in the xy plane of an orthographic camera. Each line is a child.
class DrawLine final : public Component, public Controls::IControllable {
public:
    static void Reflect(Type<DrawLine>& type);

    void StartControls();
    void StopControls();
    void Clear();
    Ref<SceneObject> GetCurrentLine() const { return m_CurrentLine; }
    /// For the lines that are begun from now on.
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    void ResetInputs() override { m_InputID = NO_INPUT; }
    void NotifyInputPressed(int inputId, Vector2 position, float timeStamp) override;
    void NotifyInputMoved(int inputId, Vector2 position, Vector2 delta, float timeStamp) override;
    void NotifyInputReleased(int inputId, Vector2 position, float timeStamp) override;

    bool m_Use2DCollider = false;
    bool m_EraseOnNewDraw = false;
    bool m_EraseOnRelease = false;
    bool m_StandaloneControls = true;   ///< It joins the hub and polls it by itself.
    Ref<RectTransform> m_ScreenRegion;  ///< Where it may draw; none for everywhere.
    Ref<SceneObject> m_LineTemplate;    ///< Has a line renderer, and an edge collider if one is used.
    std::shared_ptr<Material> m_Material;
    Ref<Camera> m_Camera;  ///< None for the main one.

private:
    void Start() override;
    void Update() override;

    bool IsAllowed(Vector2 position) const;
    Vector2 WorldPoint(Vector2 position) const;
    void CreateLine(Vector2 point);
    void AddPoint(Vector2 point);

    Ref<SceneObject> m_CurrentLine;
    Ref<LineRenderer> m_LineRenderer;
    Ref<EdgeCollider2D> m_EdgeCollider;
    std::vector<Vector2> m_FingerPositions;
    int m_InputID = NO_INPUT;
};

}  // namespace Orvane::DrawLine
