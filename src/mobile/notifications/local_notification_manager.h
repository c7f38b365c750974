#pragma once

#include "foundation/collections/ordered_table.h"
#include "foundation/patterns/singleton_behaviour.h"
#include "mobile/notifications/local_notification_settings.h"

namespace Orvane::MobileToolkit::LocalNotification {

/// Schedules the notifications of the settings on the device.
class LocalNotificationManager : public Programming::Patterns::SingletonBehaviour<LocalNotificationManager> {
public:
    /// Replaces one with that id that is still pending. Without a manager it does nothing.
    static void SendNotification(int id);

private:
    void Awake() override;

    std::string Localized(const std::string& text) const;

    Programming::Collections::OrderedTable<int, LocalNotificationData> m_Notifications;
    bool m_UseLocalization = false;
};

}  // namespace Orvane::MobileToolkit::LocalNotification
