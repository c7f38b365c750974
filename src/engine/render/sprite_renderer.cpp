/*
 * Turns the sprite into one tinted quad, sized by its pixels per unit and placed by the transform.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/drawing/draw_queue.h"
#include "engine/scene/transform.h"

namespace Engine {

void SpriteRenderer::Reflect(Type<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &SpriteRenderer::sprite);
}

void SpriteRenderer::Submit(DrawQueue& queue) const {
    if (!sprite) return;
    const Matrix4& pose = GetTransform().LocalToWorld();
    const Vector2 size = sprite->Size() / sprite->pixelsPerUnit;
    // The pivot lands on the object's position: at size 2 x 2, pivot (0, 0) puts the centre at
    // local (1, 1).
    const Vector3 center = GetTransform().TransformPoint({(0.5f - sprite->pivot) * size, 0.0f});
    queue.AddQuads(*this, sprite->GetTexture(), center, Batching::ByDistance)
        .Add(center, Vector3(pose[0]) * size.x * 0.5f, Vector3(pose[1]) * size.y * 0.5f, color);
}

}  // namespace Engine
