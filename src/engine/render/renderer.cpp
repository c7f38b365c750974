/*
 * Keeps the list of enabled renderers, which `OnEnable` joins and `OnDisable` leaves, and manages
 * the first material slot that the material methods work on.
 */
#include "engine/render/renderer.h"

#include "engine/core/class_wide.h"

namespace Engine {
namespace {

ClassWide<ActiveList<Renderer>> enabledRenderers;

}  // namespace

void Renderer::Reflect(Type<Renderer>& type) {
    type.Field("materials", &Renderer::materials);
    type.State("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial);
    type.Field("color", &Renderer::color);
    type.Field("shadows", &Renderer::shadows);
    type.Field("sortingOrder", &Renderer::sortingOrder);
}

ActiveList<Renderer>& Renderer::Active() {
    return enabledRenderers.Get();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // A new null slot makes `front()` valid when the list is empty.
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

Material& Renderer::OwnMaterial() {
    const std::shared_ptr<Material> shared = SharedMaterial();
    // Copies again whenever the first slot no longer holds this renderer's copy, as after
    // `SetSharedMaterial` with another material.
    if (!shared || shared.get() != ownMaterial.Get()) {
        SetSharedMaterial(shared ? shared->Copy() : std::make_shared<Material>());
        ownMaterial = materials.front().get();
    }
    return *ownMaterial;
}

}  // namespace Engine
