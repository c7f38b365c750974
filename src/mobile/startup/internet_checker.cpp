/*
 * Judges the connection by pinging an address again and again, and keeps the latest verdict for
 * others to query. Start either launches the endless test loop or, without a network, records a
 * failed test at once. Both ways end in InternetCheckCompleted, which also notes whether this is
 * the first test ever recorded. SendAnalytics reports from that state, so it sends nothing until a
 * test has ended.
 */
#include "mobile/startup/internet_checker.h"

#include "engine/device/device.h"
#include "engine/device/ping.h"
#include "foundation/save/preference_fields.h"
#include "mobile/analytics/zor_analytics.h"

namespace Orvane::MobileToolkit {
namespace {

ClassWide<std::unique_ptr<SaveSystem::BoolPreferenceField>> s_FirstConnectionTest;

}  // namespace

void InternetChecker::Reflect(Type<InternetChecker>& type) {
    type.Field("pingAddress", &InternetChecker::pingAddress);
    type.State("m_HasHQConnection", &InternetChecker::m_HasHQConnection);
    type.State("m_FirstTestDone", &InternetChecker::m_FirstTestDone);
}

bool InternetChecker::HasTestedConnection() {
    const Ref<InternetChecker> self = Instance();
    return self && self->m_FirstTestDone;
}

bool InternetChecker::HasHQConnection() {
    const Ref<InternetChecker> self = Instance();
    return !self || self->m_HasHQConnection.value_or(true);
}

void InternetChecker::SendAnalytics() const {
    if (!m_HasHQConnection) return;
    const Analytics::EventData data{{ANALYTICSPARAMETER_CONNECTION_QUALITY, *m_HasHQConnection}};
    if (m_IsFirstConnection) Analytics::ZorAnalytics::LogEvent(ANALYTICS_FIRST_CONNECTION_EVENT, data);
    Analytics::ZorAnalytics::LogEvent(ANALYTICS_CONNECTION_EVENT, data);
}

void InternetChecker::Start() {
    s_FirstConnectionTest =
        std::make_unique<SaveSystem::BoolPreferenceField>("InternetChecker_FirstConnectionTest", false);
    if (Device::Current().IsNetworkReachable()) {
        StartRoutine(KeepTesting());
    } else {
        InternetCheckCompleted(false);
    }
}

Routine InternetChecker::KeepTesting() {
    while (true) {
        co_await TestConnection();
        co_await RealSeconds(TIME_BETWEEN_PINGS);
    }
}

Routine InternetChecker::TestConnection() {
    const std::unique_ptr<Ping> ping = Device::Current().StartPing(pingAddress);
    std::optional<int> roundTrip = ping->Poll();
    // Polls once a frame on unscaled time, so slowing or pausing the game does not stretch the
    // timeout. Without a reply in two seconds the result falls back to Ping::FAILED; a negative
    // value counts as a poor connection.
    for (float clock = 0.0f; !roundTrip && clock < PING_TIMEOUT; clock += Time::UnscaledDelta()) {
        co_await NextFrame();
        roundTrip = ping->Poll();
    }
    InternetCheckCompleted(roundTrip.value_or(Ping::FAILED) >= 0);
}

void InternetChecker::InternetCheckCompleted(bool highQuality) {
    // The saved flag is set after the first test whether it passed or not.
    if (!m_FirstTestDone && !s_FirstConnectionTest->GetValue()) {
        s_FirstConnectionTest->SetValue(true);
        s_FirstConnectionTest->Save();
        m_IsFirstConnection = true;
    }
    m_FirstTestDone = true;
    m_HasHQConnection = highQuality;
}

}  // namespace Orvane::MobileToolkit
