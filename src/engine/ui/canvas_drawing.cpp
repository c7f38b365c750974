/*
 * Turns draw steps into triangles when the renderer raises its overlay events: overlay canvases
 * for the screen, world canvases for the main camera alone and with depth testing. One painter
 * serves a whole list, so its style, above all the mask depth, carries over from step to step.
 */
#include "engine/ui/canvas_drawing.h"

#include "engine/render/camera.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/painter.h"

namespace Engine {
namespace {

void PaintMask(const RectTransform& rect, MaskStep maskStep, Painter& painter) {
    // Clears what an earlier graphic left in the painter, so that its fade or texture does not
    // affect the mask.
    painter.alpha = 1.0f;
    painter.style.maskStep = maskStep;
    painter.style.material = nullptr;
    painter.style.texture = nullptr;
    if (const Ref<Image> image = rect.GetComponent<Image>()) {
        image->PaintShape(painter, Colors::WHITE);
    } else {
        painter.Add({rect.LocalRect()});
    }
    painter.style.maskStep = MaskStep::None;
    // Changed after painting, so the push is drawn at the outer depth and the pop at the inner
    // one.
    painter.style.maskDepth += maskStep == MaskStep::Push ? 1 : -1;
}

void PaintStep(const DrawStep& step, Painter& painter) {
    painter.toWorld = step.rect->LocalToWorld();
    if (step.kind == DrawStep::Kind::Graphic) {
        painter.alpha = step.alpha;
        step.graphic->Paint(painter);
    } else {
        PaintMask(*step.rect, step.kind == DrawStep::Kind::BeginMask ? MaskStep::Push : MaskStep::Pop,
                  painter);
    }
}

void PaintOverlays(FlatTriangles& triangles) {
    Painter painter(triangles);
    for (const DrawStep& step : ListDrawSteps(Canvas::Mode::Overlay)) {
        // Both steps of a mask carry the same alpha, so they are skipped together and the depth
        // stays balanced.
        if (step.alpha > 0.0f) PaintStep(step, painter);
    }
}

void PaintWorldCanvases(const Camera& camera, FlatTriangles& triangles) {
    if (&camera != Camera::Main().Get()) return;
    Painter painter(triangles);
    painter.style.depthTest = true;
    for (const DrawStep& step : ListDrawSteps(Canvas::Mode::World)) PaintStep(step, painter);
}

}  // namespace

CanvasDrawing::CanvasDrawing() {
    Overlay::onScreen->Add(this, &PaintOverlays);
    Overlay::onCamera->Add(this, &PaintWorldCanvases);
}

}  // namespace Engine
