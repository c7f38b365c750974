#pragma once

#include "engine/scene/transform.h"

namespace Engine {

/// The nearest enabled `Body` on or above `start`, which may be null.
template <class Body>
Ref<Body> NearestBody(const Transform* start) {
    for (const Transform* link = start; link; link = link->Parent().Get()) {
        Ref<Body> body = link->GetComponent<Body>();
        if (body && body->Enabled()) return body;
    }
    return {};
}

}  // namespace Engine
