#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "foundation/orvane.h"
#include "input/hub/controllable.h"

namespace Orvane::Demos {

/// Shows the spray under a finger for as long as that is down.
class GraffitiControls : public Controls::Controllable {
public:
    explicit GraffitiControls(Ref<SceneObject> spray) : m_Spray(std::move(spray)) {}

private:
    void OnInputPressed(int inputId, Vector2 position, float timeStamp) override;
    void OnInputMoved(int, Vector2 position, Vector2, float) override { MoveSpray(position); }
    void OnInputReleased(int, Vector2, float) override { m_Spray->SetActive(false); }
    void OnInputHeld(int, Vector2, float) override {}
    void OnTapInput(int, Vector2, float) override {}
    void OnDoubleTapInput(int, Vector2, float) override {}
    void OnSwipeInput(int, Vector2, float) override {}
    void OnAttitudeChanged(Quaternion, float) override {}

    void MoveSpray(Vector2 screenPosition);

    Ref<SceneObject> m_Spray;
};

/// A wall to spray on. The paint stays because a camera draws the spray into the texture and never clears it.
class GraffitiDemo : public Component {
public:
    static void Reflect(Type<GraffitiDemo>& type);

    void ClearTexture();

    Ref<SceneObject> m_Spray;  ///< Has a sprite renderer.
    std::shared_ptr<RenderTexture> m_GraffitiTexture;
    Ref<Transform> m_ColorPanel;  ///< Each child is a button that picks the colour of its image.

private:
    void Awake() override;
    void Update() override;

    std::unique_ptr<GraffitiControls> m_Controls;
};

}  // namespace Orvane::Demos
