#pragma once

#include "foundation/patterns/singleton_behaviour.h"

// Attribution services that a scene may name, but for which the toolkit has no adapter. They do nothing.

namespace Orvane::MobileToolkit::ThirdParties {

namespace TenjinSDK {
class AdjustManager : public Component {};
}  // namespace TenjinSDK

namespace AppsFlyerSDK {
class AppsFlyerManager : public Programming::Patterns::SingletonBehaviour<AppsFlyerManager> {};
}  // namespace AppsFlyerSDK

namespace WexarySDK {
class WexaryManager : public Programming::Patterns::SingletonBehaviour<WexaryManager> {};
}  // namespace WexarySDK

}  // namespace Orvane::MobileToolkit::ThirdParties
