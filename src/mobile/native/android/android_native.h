#pragma once

#include "mobile/native/android/java_bridge.h"
#include "mobile/native/native_features.h"

namespace Orvane::MobileToolkit::Native::Android {

/// Boots the toolkit's Android plug-in, which then sends its answers to this component's object.
class AndroidNative : public Component, public INativePlatform {
public:
    static constexpr const char* PLUGIN_PACKAGE = "com.velkorn.zor.androidnative.Zor_AndroidNative";

private:
    void Awake() override;

    template <class Feature>
    Feature& AddFeature();

    JavaReference m_Class;
    JavaReference m_NativeInstance;
};

}  // namespace Orvane::MobileToolkit::Native::Android
