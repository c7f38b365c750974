/*
 * Registers the fields of the notification settings for reflection and looks the settings asset up
 * by its resource path.
 */
#include "mobile/notifications/local_notification_settings.h"

#include "engine/scene/resources.h"

namespace Orvane::MobileToolkit::LocalNotification {

void LocalNotificationData::Reflect(Type<LocalNotificationData>& type) {
    // The strings are the names that reflection knows the fields by. Renaming a member does not
    // change them, and a new field needs its own line here.
    type.Field("id", &LocalNotificationData::id);
    type.Field("title", &LocalNotificationData::title);
    type.Field("content", &LocalNotificationData::content);
    type.Field("iconName", &LocalNotificationData::iconName);
    type.Field("days", &LocalNotificationData::days);
    type.Field("hours", &LocalNotificationData::hours);
    type.Field("minutes", &LocalNotificationData::minutes);
    type.Field("seconds", &LocalNotificationData::seconds);
}

void LocalNotificationSettings::Reflect(Type<LocalNotificationSettings>& type) {
    type.Field("notifications", &LocalNotificationSettings::notifications);
    type.Field("useNotification", &LocalNotificationSettings::useNotification);
    type.Field("useLocalization", &LocalNotificationSettings::useLocalization);
}

// Looks the asset up on each call and keeps no copy here, so callers hold the pointer for as long
// as they need it.
std::shared_ptr<LocalNotificationSettings> LocalNotificationSettings::GetSettings() {
    return Resources::Find<LocalNotificationSettings>(RESOURCES_PATH);
}

}  // namespace Orvane::MobileToolkit::LocalNotification
