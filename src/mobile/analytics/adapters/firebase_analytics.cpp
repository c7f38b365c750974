/*
 * Converts an event's data into typed Firebase parameters, in the same order, and logs them under
 * the event's name. The value to sum is not sent.
 */
#include "mobile/analytics/adapters/firebase_analytics.h"

#include "mobile/analytics/sdk/firebase_sdk.h"

namespace Orvane::MobileToolkit::Analytics {
namespace {

// Integers are tested before numbers so that whole values keep their 64-bit type and do not turn
// into doubles. A bool becomes 1 or 0, and null becomes an empty text, as for an ad whose network
// is unknown. Whatever is left goes to AsText.
FirebaseSdk::Parameter ToParameter(const std::string& name, const Value& value) {
    if (value.IsInteger()) return {name, value.AsInteger()};
    if (value.IsNumber()) return {name, value.AsNumber()};
    if (value.IsBool()) return {name, std::int64_t{value.AsBool()}};
    return {name, value.IsNull() ? std::string() : value.AsText()};
}

}  // namespace

void FirebaseAnalytics::SetConsent(bool consent) {
    FirebaseSdk::Current().SetAnalyticsCollectionEnabled(consent);
}

void FirebaseAnalytics::LogEvent(const std::string& eventName, const std::optional<EventData>& data,
                                 std::optional<float>) {
    std::vector<FirebaseSdk::Parameter> parameters;
    if (data) {
        for (const auto& [name, value] : *data) parameters.push_back(ToParameter(name, value));
    }
    FirebaseSdk::Current().LogEvent(eventName, parameters);
}

}  // namespace Orvane::MobileToolkit::Analytics
