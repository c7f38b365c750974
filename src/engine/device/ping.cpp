/*
 * Measures the round trip of a single ICMP echo request without blocking. Construction opens a
 * socket tied to one host and sends the request, and the caller then calls `Poll` until it yields
 * a result. `outcome` carries the state between them: empty while waiting, and unchanged once it
 * is set, whether by a failure in the constructor or by the reply.
 */
#include "engine/device/ping.h"

#include <arpa/inet.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace Engine {
namespace {

class IcmpPing final : public Ping {
public:
    // A failure is not thrown but kept as the outcome, so the first `Poll` reports it without
    // touching the socket.
    explicit IcmpPing(const std::string& address) {
        if (!Open(address) || !SendRequest()) outcome = FAILED;
    }
    // A copy would close the same descriptor a second time.
    IcmpPing(const IcmpPing&) = delete;
    ~IcmpPing() override {
        if (descriptor >= 0) close(descriptor);
    }

    std::optional<int> Poll() override {
        // A raw socket hears all the ICMP from that host, so other packets may be queued before the reply.
        for (int i = 0; i < MAX_PACKETS_PER_POLL && !outcome; ++i) {
            Packet packet;
            const ssize_t size = recv(descriptor, packet.data(), packet.size(), 0);
            // EAGAIN means that the queue is empty and EINTR that a signal cut in. Neither ends
            // the ping, so the next poll goes on listening.
            if (size < 0 && (errno == EAGAIN || errno == EINTR)) break;
            if (size < 0) {
                outcome = FAILED;
            } else if (IsReply(packet, static_cast<std::size_t>(size))) {
                // The division drops the fraction: 12.9 ms gives 12, and a reply within the first
                // millisecond gives 0.
                outcome = static_cast<int>((Clock::now() - sentAt) / std::chrono::milliseconds(1));
            }
        }
        return outcome;
    }

private:
    using Clock = std::chrono::steady_clock;
    using Packet = std::array<std::uint8_t, 128>;

    static constexpr int MAX_PACKETS_PER_POLL = 16;

    /// Takes the socket for ordinary users where the system has it, and else the privileged one.
    bool Open(const std::string& address) {
        sockaddr_in peer{.sin_family = AF_INET};
        if (inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) return false;
        descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
        isRaw = descriptor < 0;
        if (isRaw) descriptor = socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
        // Connecting sends nothing. It fixes the peer, so that `send` needs no address and `recv`
        // passes on only what comes from that host.
        return descriptor >= 0 &&
               connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0;
    }

    bool SendRequest() const {
        icmphdr request{.type = ICMP_ECHO};
        request.un.echo.sequence = htons(sequence);
        // The checksum is the inverted ones' complement sum of the header's 16-bit words, of which
        // only type and sequence are not zero. Sequence 0x1234 gives 0x0800 + 0x1234 = 0x1A34,
        // inverted 0xE5CB. A carry is added back in: 0xFFFF gives 0x107FF, then 0x0800, inverted
        // 0xF7FF.
        const std::uint32_t sum = (ICMP_ECHO << 8) + sequence;
        request.checksum = htons(static_cast<std::uint16_t>(~(sum + (sum >> 16))));
        return send(descriptor, &request, sizeof request, 0) == sizeof request;
    }

    bool IsReply(const Packet& packet, std::size_t size) const {
        // Only the raw socket delivers the IPv4 header too. The low four bits of its first byte
        // give its length in 32-bit words: 0x45 means 5 * 4 = 20 bytes.
        const std::size_t ipHeaderSize = isRaw && size > 0 ? (packet[0] & 0x0Fu) * 4 : 0;
        icmphdr reply;
        if (size < ipHeaderSize + sizeof reply) return false;
        std::memcpy(&reply, &packet[ipHeaderSize], sizeof reply);
        return reply.type == ICMP_ECHOREPLY && ntohs(reply.un.echo.sequence) == sequence;
    }

    // Set before the constructor's body runs, so the measured time includes opening the socket.
    const Clock::time_point sentAt = Clock::now();
    /// Tells our reply from another program's.
    const std::uint16_t sequence = static_cast<std::uint16_t>(getpid());
    int descriptor = -1;
    bool isRaw = false;
    std::optional<int> outcome;
};

}  // namespace

std::unique_ptr<Ping> StartIcmpPing(const std::string& address) {
    return std::make_unique<IcmpPing>(address);
}

}  // namespace Engine
