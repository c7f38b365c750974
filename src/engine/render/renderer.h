#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Engine {

class DrawQueue;

enum class ShadowCastingMode { Off, On };

/// Base of the components that cameras draw.
class Renderer : public Component {
public:
    static void Reflect(Type<Renderer>& type);
    /// The enabled renderers.
    static ActiveList<Renderer>& Active();

    /// The first material, shared with whoever else uses it; null without any.
    std::shared_ptr<Material> SharedMaterial() const {
        return materials.empty() ? nullptr : materials.front();
    }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// The first material, replaced by a copy at the first call so that changes touch this renderer alone.
    Material& OwnMaterial();

    /// Adds what it shows now.
    virtual void Submit(DrawQueue& queue) const = 0;

    std::vector<std::shared_ptr<Material>> materials;  ///< One for each sub-mesh.
    Color color;                                       ///< A tint, which costs no draw call of its own.
    ShadowCastingMode shadows = ShadowCastingMode::On;
    int sortingOrder = 0;  ///< Among see-through things, the higher is drawn later whatever its distance.

protected:
    void OnEnable() override { seat.Join(Active(), *this); }
    void OnDisable() override { seat.Leave(); }

private:
    ActiveList<Renderer>::Seat seat;
    Ref<Material> ownMaterial;
};

}  // namespace Engine
