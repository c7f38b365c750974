#pragma once

#include "foundation/orvane.h"

namespace Orvane::Audio {

/// Sits on every object that has played a positioned sound, to tell the manager when the object goes.
class AudioTransformLinker : public Component {
private:
    void OnDestroy() override;
};

}  // namespace Orvane::Audio
