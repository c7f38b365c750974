#pragma once

#include <optional>
#include <string>

#include "foundation/patterns/singleton_behaviour.h"

namespace Orvane::MobileToolkit {

/// Pings a server now and then, to tell whether the connection is good.
class InternetChecker : public Programming::Patterns::SingletonBehaviour<InternetChecker> {
public:
    static constexpr const char* PING_ADDRESS = "127.0.0.1";
    // Both in real seconds.
    static constexpr float PING_TIMEOUT = 2.0f;
    static constexpr float TIME_BETWEEN_PINGS = 120.0f;
    static constexpr const char* ANALYTICS_FIRST_CONNECTION_EVENT = "first_connection_group";
    static constexpr const char* ANALYTICS_CONNECTION_EVENT = "connection_group";
    static constexpr const char* ANALYTICSPARAMETER_CONNECTION_QUALITY = "high_quality";

    static void Reflect(Type<InternetChecker>& type);

    static bool HasTestedConnection();
    /// The result of the last test; true until there is one.
    static bool HasHQConnection();

    void SendAnalytics() const;

    std::string pingAddress = PING_ADDRESS;

private:
    void Start() override;

    Routine KeepTesting();
    Routine TestConnection();
    void InternetCheckCompleted(bool highQuality);

    std::optional<bool> m_HasHQConnection;
    bool m_FirstTestDone = false;
    bool m_IsFirstConnection = false;  ///< This launch ran the first test ever.
};

}  // namespace Orvane::MobileToolkit
