#pragma once

#include "foundation/orvane.h"

namespace Orvane::MobileToolkit::Analytics {

/// Starts the Facebook SDK, and applies the stored consent when it comes up.
class FacebookManager : public Component {
public:
    /// Switches all that the SDK collects by itself.
    static void SetTrackingEnabled(bool enabled);

    static inline ClassWide<Event<>> OnInit;

private:
    static void OnSdkInitialized();

    void Start() override;
};

}  // namespace Orvane::MobileToolkit::Analytics
