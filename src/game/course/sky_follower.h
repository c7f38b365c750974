#pragma once

#include "engine/render/material.h"
#include "game/flow/state.h"
#include "game/tollan.h"

namespace Tollan {

/// Base of what takes its colour from the sky of the game's state.
class SkyFollower : public Component {
public:
    static void Reflect(Type<SkyFollower>& type);

protected:
    virtual void ChangeMaterial() = 0;

    std::shared_ptr<Material> material;  ///< The sky chosen last.

private:
    void Start() override;

    void FollowState(State state);
};

/// Gives the fog the colour of the bottom of the sky.
class FogManager : public SkyFollower {
private:
    void ChangeMaterial() override;
};

/// Gives the renderer beside it the colour of the top of the sky.
class WallsBehaviour : public SkyFollower {
private:
    void ChangeMaterial() override;
};

}  // namespace Tollan
