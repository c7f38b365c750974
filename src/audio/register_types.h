#pragma once

namespace Orvane {

void RegisterAudioTypes();

}  // namespace Orvane
