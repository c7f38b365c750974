/*
 * Sends events to the Facebook SDK once it is up and queues them before that. FacebookManager's
 * OnInit flushes the queue in order, back through LogEvent.
 */
#include "mobile/analytics/adapters/facebook_analytics.h"

#include "mobile/analytics/adapters/facebook_manager.h"
#include "mobile/analytics/sdk/facebook_sdk.h"

namespace Orvane::MobileToolkit::Analytics {

FacebookAnalytics::FacebookAnalytics() {
    FacebookManager::OnInit->Add(this, &FacebookAnalytics::FlushBufferedEvents);
}

void FacebookAnalytics::SetConsent(bool consent) {
    // A choice made before the SDK is up is not kept here, because FacebookManager applies the
    // profile's stored consent when initialization completes.
    if (FacebookSdk::Current().IsInitialized()) FacebookManager::SetTrackingEnabled(consent);
}

void FacebookAnalytics::LogEvent(const std::string& eventName, const std::optional<EventData>& data,
                                 std::optional<float> valueToSum) {
    if (FacebookSdk::Current().IsInitialized()) {
        FacebookSdk::Current().LogAppEvent(eventName, valueToSum, data);
    } else {
        m_BufferedEvents.push_back({eventName, data});
    }
}

void FacebookAnalytics::FlushBufferedEvents() {
    // The exchange empties the member first, so an event that LogEvent queues again lands in a
    // fresh list and not in the one being walked.
    for (const BufferedEvent& event : std::exchange(m_BufferedEvents, {}))
        LogEvent(event.EventName, event.Data, std::nullopt);
}

}  // namespace Orvane::MobileToolkit::Analytics
