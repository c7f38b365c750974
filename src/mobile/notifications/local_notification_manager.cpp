/*
 * Loads the configured notifications into a table at Awake and schedules them by id on request.
 * Awake also initializes the device's notification feature, so the platform has to be active by
 * then, or the initialization does not count for it. Without settings the table stays empty, and
 * SendNotification logs an error for any id.
 */
#include "mobile/notifications/local_notification_manager.h"

#include "engine/device/device.h"
#include "localization/localization_manager.h"
#include "mobile/native/zor_native.h"

namespace Orvane::MobileToolkit::LocalNotification {

using Native::ZorNative;

void LocalNotificationManager::SendNotification(int id) {
    const Ref<LocalNotificationManager> self = Instance();
    if (!self) return;
    const LocalNotificationData* data = self->m_Notifications.TryGetValue(id);
    if (!data) return Debug::LogErrorCat("[NotificationManager] Notification with id ", id, " not found");

    // Cancelled first so that sending the same id again restarts the delay instead of leaving the
    // older one pending.
    ZorNative::LocalNotifications().CancelNotification(id);
    const DateTime date = DateTime::FromTimestamp(DateTime::Now().Timestamp() + data->DelayInSeconds());
    ZorNative::LocalNotifications().ScheduleNotification(
        id, self->Localized(data->title), self->Localized(data->content), data->iconName, date);
}

void LocalNotificationManager::Awake() {
    const auto settings = LocalNotificationSettings::GetSettings();
    if (!settings) return;
    m_UseLocalization = settings->useLocalization;
    for (const LocalNotificationData& data : settings->notifications) {
        // Only the first pass makes a channel: with ids 5 and 9 it is named "5", and the second
        // call returns at once.
        ZorNative::LocalNotifications().Initialize(std::to_string(data.id), Product::Name(),
                                                   "Notifications for " + Product::Name());
        m_Notifications.Add(data.id, data);
    }
}

std::string LocalNotificationManager::Localized(const std::string& text) const {
    if (!m_UseLocalization) return text;
    // The text is an id here, looked up in the language current at the time of sending.
    return Localization::LocalizationManager::Instance()->CurrentLocalization().GetStringByID(text);
}

}  // namespace Orvane::MobileToolkit::LocalNotification
