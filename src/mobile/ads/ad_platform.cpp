/*
 * Prepares a platform before its SDK starts: the fields marked with `AdSettingsAttribute` are
 * filled by reflection from the ad settings, then the subclass's immediate or waiting start-up
 * runs. The order lets that start-up rely on the filled fields.
 */
#include "mobile/ads/ad_platform.h"

#include "mobile/ads/ad_settings.h"

namespace Orvane::MobileToolkit::Ads {
namespace {

/// Nothing for a field of a type that the settings cannot hold.
std::optional<Value> SettingFor(const FieldInfo& field, const AdSettings& settings) {
    const TypeInfo& type = field.type();
    // Enums are stored as their number. As for the other types here, a missing key still yields a
    // value, so it overwrites the default that the field had in its class.
    if (&type == &TypeOf<int>() || type.kind == TypeKind::Enum)
        return settings.GetSettingsAsInt(field.name, 0);
    if (&type == &TypeOf<std::string>()) return settings.GetSettingsAsString(field.name, "");
    if (&type == &TypeOf<bool>()) return settings.GetSettingsAsBool(field.name, false);
    if (&type == &TypeOf<Color>()) return ToValue(settings.GetSettingsAsColor(field.name, Colors::CLEAR));
    return std::nullopt;
}

}  // namespace

Routine AdPlatform::Initialize() {
    FillSettingsFields();
    if (_AsynchronousInitialization()) {
        co_await _InitializeRoutine();
    } else {
        _Initialize();
    }
}

void AdPlatform::FillSettingsFields() {
    const std::shared_ptr<AdSettings> settings = AdSettings::GetSettings();
    const Slot self = SlotOf(*this);
    for (const FieldInfo& field : self.type->fields) {
        if (!field.FindAttribute<AdSettingsAttribute>()) continue;
        if (const std::optional<Value> value = SettingFor(field, *settings))
            SetPath(self, field.name, *value);
    }
}

}  // namespace Orvane::MobileToolkit::Ads
