#pragma once

#include "game/tollan.h"

namespace Tollan {

/// One stretch of the course, with a trap in its middle.
class Segment : public Component {
public:
    static constexpr float LENGTH = 10.0f;

    static void Reflect(Type<Segment>& type);

    void MakeEnd() { end->SetActive(true); }
    void MakeDefault() { end->SetActive(false); }

    Ref<SceneObject>
        end;  ///< Where the crowd is sent. It carries the finish line, so only the last is active.
};

}  // namespace Tollan
