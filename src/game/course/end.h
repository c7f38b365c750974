#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "game/tollan.h"

namespace Tollan {

/// The finish line: the first living runner in its trigger loses the player the level.
class End : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Tollan
