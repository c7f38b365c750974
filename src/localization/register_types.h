#pragma once

namespace Orvane {

void RegisterLocalizationTypes();

}  // namespace Orvane
