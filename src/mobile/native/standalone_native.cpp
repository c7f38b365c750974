/*
 * Fills the platform's features for the desktop, where only dialogs have behaviour of their own
 * and the rest keep the interfaces' defaults.
 */
#include "mobile/native/standalone_native.h"

#include "foundation/debug.h"

namespace Orvane::MobileToolkit::Native::Standalone {

void Dialogs::Display(Text title, Text, const std::vector<std::string>& buttons, IndexCallback onAnswer) {
    Log::Info(JoinText("[Dialogs] \"", title, "\" answered with \"", buttons.front(), "\""));
    // Runs before ShowDialog returns, so callers must be ready for the answer during the call
    // itself. Index 0 matches buttons.front() above, which needs at least one button.
    if (onAnswer) onAnswer(0);
}

void StandaloneNative::Awake() {
    m_DialogsFeature = GetObject().AddComponent<Standalone::Dialogs>();
    m_SharingFeature = GetObject().AddComponent<Standalone::SocialSharing>();
    m_LocalNotificationsFeature = GetObject().AddComponent<Standalone::LocalNotifications>();
    m_VibrationsFeature = GetObject().AddComponent<Standalone::Vibrations>();
    m_TrackingAuthorizationFeature = GetObject().AddComponent<Standalone::TrackingAuthorization>();
}

}  // namespace Orvane::MobileToolkit::Native::Standalone
