#pragma once

#include "game/tollan.h"

namespace Tollan::qrn {

/// What the game asks of the audio manager, which knows each by its name.
enum class AudioEvent { None, Solo_OneShot, Solo_Loop, Multi_OneShot, Multi_Loop, BGM, Yell };

}  // namespace Tollan::qrn
