/*
 * Pings the local machine and checks that a host name is refused without waiting. The expected
 * outcome depends on whether the system lets this process open an ICMP socket.
 */
#include "engine/device/ping.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace Engine {
namespace {

bool SystemAllowsPing() {
    // Either kind of socket will do; raw ones usually need extra privileges.
    for (const int type : {SOCK_DGRAM, SOCK_RAW}) {
        const int descriptor = socket(AF_INET, type, IPPROTO_ICMP);
        if (descriptor >= 0) return close(descriptor) == 0;
    }
    return false;
}

TEST(Ping, LoopbackAnswersWhereTheSystemAllowsIt) {
    const std::unique_ptr<Ping> ping = StartIcmpPing("127.0.0.1");
    // Waits at most 1000 times 5 ms, about five seconds.
    for (int i = 0; i < 1000 && !ping->Poll(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(ping->Poll());
    EXPECT_EQ(*ping->Poll() >= 0, SystemAllowsPing());
}

TEST(Ping, ANameFailsAtOnceWithoutALookUp) {
    EXPECT_EQ(StartIcmpPing("localhost")->Poll(), Ping::FAILED);
}

}  // namespace
}  // namespace Engine
