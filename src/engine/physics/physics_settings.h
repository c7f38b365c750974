#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/scene/layers.h"

namespace Engine {

/// The content of data/settings/physics.json, for both 3D and 2D.
class PhysicsSettings : public Asset {
public:
    static void Reflect(Type<PhysicsSettings>& type);
    static std::shared_ptr<const PhysicsSettings> Load();

    void OnAfterDeserialize();

    /// The layers that collide with this one and show in its triggers.
    LayerMask MetBy(int layer) const { return met.at(layer); }

    Vector3 gravity{0.0f, -9.81f, 0.0f};

private:
    std::map<std::string, LayerMask> ignores;  ///< By layer name. Each pair holds both ways.
    std::array<LayerMask, Layers::COUNT> met;
};

}  // namespace Engine
