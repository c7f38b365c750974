#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Engine {

/// One echo request on its way. It has no time limit of its own.
class Ping {
public:
    static constexpr int FAILED = -1;

    virtual ~Ping() = default;

    /// Nothing while it waits; then the round trip in milliseconds, or `FAILED`. It never blocks.
    virtual std::optional<int> Poll() = 0;
};

/// A ping whose outcome is known from the start.
class FixedPing final : public Ping {
public:
    explicit FixedPing(std::optional<int> outcome) : outcome(outcome) {}

    std::optional<int> Poll() override { return outcome; }

private:
    std::optional<int> outcome;
};

/// Sends a real request to a dotted IPv4 address. It fails for any other text, and where the system allows no
/// ping.
std::unique_ptr<Ping> StartIcmpPing(const std::string& address);

}  // namespace Engine
