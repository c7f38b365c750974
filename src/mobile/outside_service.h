#pragma once

#include <memory>
#include <string_view>

#include "foundation/debug.h"

namespace Orvane::MobileToolkit {

/// Base of the interface to one outside service. `Service` is its own desktop side: it answers as the service
/// would and writes each call to the log. A phone host or a test puts a subclass in `current`.
template <class Service>
class OutsideService : public Object {
public:
    static Service& Current() {
        if (!current) current = std::make_shared<Service>();
        return *current;
    }

    static inline ClassWide<std::shared_ptr<Service>> current;

protected:
    /// Logs "[NAME] call argument argument". Never give it a key.
    static void Report(std::string_view call, const auto&... arguments) {
        Log::Info(JoinText("[", Service::NAME, "] ", call, JoinText(" ", arguments)...));
    }
};

}  // namespace Orvane::MobileToolkit
