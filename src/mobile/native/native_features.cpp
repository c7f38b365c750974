/*
 * Turns the public calls of the feature interfaces into the private virtual ones that a platform
 * overrides. The ShowDialog overloads all end in Display, with either one callback per button or a
 * single one that takes the index. Notifications pass a check first, so a platform's Schedule and
 * Cancel run only after Initialize has made the channel.
 */
#include "mobile/native/native_features.h"

#include "foundation/debug.h"
#include "foundation/text/time_extensions.h"

namespace Orvane::MobileToolkit::Native {
namespace {

// Packs one callback per button into a single one that takes the index. The list is moved into the
// lambda, so it lives as long as the dialog's answer may be awaited.
IDialogs::IndexCallback ByButton(std::vector<IDialogs::Callback> callbacks) {
    return [callbacks = std::move(callbacks)](int button) {
        // With two callbacks, 1 runs the second, while -1 and 2 do nothing, and neither does a
        // button whose callback is empty. std::ssize is signed, which keeps the comparison with an
        // int sound.
        if (button >= 0 && button < std::ssize(callbacks) && callbacks[button]) callbacks[button]();
    };
}

}  // namespace

// Labels and callbacks are listed in the same order, here and in the longer forms, because the
// index of the pressed button selects the callback.
void IDialogs::ShowDialog(Text title, Text message, Text button0Text, Callback callback0) {
    Display(title, message, {button0Text}, ByButton({callback0}));
}

void IDialogs::ShowDialog(Text title, Text message, Text button0Text, Callback callback0, Text button1Text,
                          Callback callback1) {
    Display(title, message, {button0Text, button1Text}, ByButton({callback0, callback1}));
}

void IDialogs::ShowDialog(Text title, Text message, Text button0Text, Callback callback0, Text button1Text,
                          Callback callback1, Text button2Text, Callback callback2) {
    Display(title, message, {button0Text, button1Text, button2Text},
            ByButton({callback0, callback1, callback2}));
}

// The index reaches the callback as the platform reports it, without ByButton's range check.
void IDialogs::ShowDialog(Text title, Text message, Text button0Text, Text button1Text,
                          IndexCallback callback) {
    Display(title, message, {button0Text, button1Text}, std::move(callback));
}

void IDialogs::ShowDialog(Text title, Text message, Text button0Text, Text button1Text, Text button2Text,
                          IndexCallback callback) {
    Display(title, message, {button0Text, button1Text, button2Text}, std::move(callback));
}

std::string ISocialSharing::GetShareImageLocation() {
    throw std::logic_error("Sharing images is not implemented on this platform");
}

void ILocalNotifications::Initialize(Text channelID, Text channelName, Text channelDescription) {
    if (m_Initialized) return;
    CreateChannel(channelID, channelName, channelDescription);
    // Set after CreateChannel, so if that throws, a later call tries again.
    m_Initialized = true;
}

void ILocalNotifications::ScheduleNotification(int notificationID, Text title, Text content, Text icon,
                                               int seconds) {
    if (CheckInitialized()) Schedule(notificationID, title, content, icon, seconds);
}

void ILocalNotifications::ScheduleNotification(int notificationID, Text title, Text content, Text icon,
                                               const DateTime& date) {
    // Platforms take a delay, not a date. Rounding makes up for the moment lost since the date was
    // worked out: 89.99 seconds become 90, where cutting off would give 89.
    ScheduleNotification(notificationID, title, content, icon,
                         RoundToInt(TimeExtensions::SecondsUntil(date)));
}

void ILocalNotifications::CancelNotification(int notificationID) {
    if (CheckInitialized()) Cancel(notificationID);
}

bool ILocalNotifications::CheckInitialized() const {
    if (!m_Initialized) Debug::LogError("[LocalNotifications] Not initialized! Please initialize first");
    return m_Initialized;
}

}  // namespace Orvane::MobileToolkit::Native
