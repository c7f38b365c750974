/*
 * Lets a pointer move a spray sprite while buttons choose its colour. GraffitiDemo updates the
 * control hub each frame, and GraffitiControls answers its input events by showing, moving or
 * hiding the spray. Both hold the same spray object, so a colour picked in the panel shows in the
 * next strokes.
 */
#include "samples/geometry/graffiti_demo.h"

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/extensions/vector_extensions.h"
#include "input/hub/control_manager.h"
#include "math/imaging/imaging_tools.h"

namespace Orvane::Demos {

void GraffitiControls::OnInputPressed(int, Vector2 position, float) {
    m_Spray->SetActive(true);
    MoveSpray(position);
}

void GraffitiControls::MoveSpray(Vector2 screenPosition) {
    Transform& spray = m_Spray->GetTransform();
    const Vector3 point = Camera::Main()->ScreenToWorldPoint({screenPosition, 0.0f});
    // The screen point is given with depth 0, so only its x and y are used and the spray keeps its
    // own z.
    spray.SetPosition(VectorExtensions::SetZ(point, spray.Position().z));
}

void GraffitiDemo::Reflect(Type<GraffitiDemo>& type) {
    type.Field("m_Spray", &GraffitiDemo::m_Spray);
    type.Field("m_GraffitiTexture", &GraffitiDemo::m_GraffitiTexture);
    type.Field("m_ColorPanel", &GraffitiDemo::m_ColorPanel);
    type.Method("ClearTexture", &GraffitiDemo::ClearTexture);
}

void GraffitiDemo::ClearTexture() {
    // Awake calls this too, so a missing texture already throws at startup.
    if (!m_GraffitiTexture) throw std::invalid_argument("[GraffitiDemo] There is no texture to paint on");
    Programming::Imaging::ImagingTools::ClearRT(*m_GraffitiTexture);
}

void GraffitiDemo::Awake() {
    m_Controls = std::make_unique<GraffitiControls>(m_Spray);
    m_Controls->StartControls();
    ClearTexture();
    for (const Transform* swatch : m_ColorPanel->Children()) {
        // The image is found even when it is inactive. Its colour is copied into the handler, so
        // recolouring a swatch later does not change what its button picks.
        const Color color = swatch->GetComponentInChildren<Image>(Inactive::Include)->color;
        swatch->GetComponent<Button>()->onClick.Add(
            this, [this, color] { m_Spray->GetComponent<SpriteRenderer>()->color = color; });
    }
}

void GraffitiDemo::Update() {
    Controls::ControlManager::Instance().ManualUpdate();
}

}  // namespace Orvane::Demos
