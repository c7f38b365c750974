/*
 * Holds the configured notifications, each with its texts, icon and delay, and the asset that
 * lists them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "foundation/orvane.h"

namespace Orvane::MobileToolkit::LocalNotification {

struct LocalNotificationData {
    static void Reflect(Type<LocalNotificationData>& type);

    /// From the moment that it is sent.
    double DelayInSeconds() const { return ((days * 24.0 + hours) * 60.0 + minutes) * 60.0 + seconds; }

    // The manager's table key and the id given to the device, so it has to differ between entries.
    int id = 0;
    std::string title;
    std::string content;
    std::string iconName;
    // The four parts add up: 1 day, 2 hours, 30 minutes and 15 seconds give ((24 + 2) * 60 + 30) *
    // 60 + 15 = 95415 seconds.
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

class LocalNotificationSettings : public Asset {
public:
    // ASSETS_PATH from below its Resources folder, without the extension. The two must change
    // together.
    static constexpr const char* RESOURCES_PATH = "MTLocalNotificationSettings";
    static constexpr const char* ASSETS_PATH =
        "Assets/OrvaneConfig/Resources/MTLocalNotificationSettings.asset";

    static void Reflect(Type<LocalNotificationSettings>& type);
    /// Null when the product has none.
    static std::shared_ptr<LocalNotificationSettings> GetSettings();

    std::vector<LocalNotificationData> notifications;
    bool useNotification = false;
    bool useLocalization = false;  ///< Titles and contents are localization ids.
};

}  // namespace Orvane::MobileToolkit::LocalNotification
