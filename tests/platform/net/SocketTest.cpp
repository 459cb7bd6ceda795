/*
 * Checks the TCP and UDP sockets, and the HTTP client's cancellation, against peers on the
 * loopback address. The peers differ in how they fail: a port that is bound but not listening
 * refuses, one that listens without accepting stays silent, and an unresolvable name has no
 * address at all. Results must keep these cases apart as refused, timed out, unresolved, failed or
 * canceled. Ports are picked by the system and read back afterwards, so tests don't compete for
 * fixed numbers.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/net/HttpClient.h"

#include "platform/net/TcpSocket.h"
#include "platform/net/UdpSocket.h"
#include "support/LocalHttpServer.h"

namespace platform::net {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A TCP port on 127.0.0.1 that is bound (so nobody else takes it) and listens or not.
class LocalTcpPort {
 public:
  // The address starts zeroed, and port 0 asks the system for any free port. getsockname then
  // tells which one it was, so it has to come after bind.
  explicit LocalTcpPort(bool listening) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // Without listen the port stays taken, yet connecting to it is refused at once; that is the
    // difference between the two kinds of port.
    if (listening) listen(fd_, 4);  // connections complete in the backlog; nobody ever accepts
    socklen_t length = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~LocalTcpPort() { close(fd_); }
  uint16_t Port() const { return port_; }

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

TEST(TcpSocketTest, ConnectToClosedPortIsRefusedRatherThanTimedOut) {
  LocalTcpPort closed(false);
  TcpSocket socket;
  // The limit of 10 seconds is far more than a refusal on this machine takes, so a status of
  // TimedOut would mean the refusal was missed.
  NetResult result = socket.Connect("127.0.0.1", closed.Port(), 10s);
  EXPECT_EQ(result.status, NetStatus::Refused) << result.error;
  EXPECT_FALSE(result.error.empty());
  EXPECT_FALSE(socket.IsOpen());
}

TEST(SocketTest, AHostWithNoAddressIsToldApartFromOtherFailures) {
  TcpSocket tcp;
  UdpSocket udp;
  // A label over 63 characters: the resolver refuses the name without asking the machine's name
  // server.
  const std::string nowhere = std::string(70, 'a') + ".invalid";
  // Both kinds of socket must give the same status and name the host in the error, so a log line
  // tells which name failed.
  for (NetResult result : {tcp.Connect(nowhere, 13, 2s), udp.Connect(nowhere, 123, 2s)}) {
    EXPECT_EQ(result.status, NetStatus::Unresolved) << result.error;
    EXPECT_NE(result.error.find(nowhere), std::string::npos) << result.error;
  }
  EXPECT_FALSE(tcp.IsOpen());
}

TEST(TcpSocketTest, SendsAndReadsTheWholeAnswerUntilTheServerCloses) {
  const std::string answer = "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nhi";
  testing::LocalHttpServer server(answer);
  TcpSocket socket;
  ASSERT_TRUE(socket.Connect("127.0.0.1", server.Port(), 5s));
  ASSERT_TRUE(socket.Send("GET /daytime HTTP/1.0\r\n\r\n", 5s));
  std::string received;
  NetResult result = socket.ReceiveAll(received, 5s);
  // The peer closing the connection is the normal end of ReceiveAll and counts as success, not as
  // an error.
  EXPECT_TRUE(result) << result.error;
  EXPECT_EQ(received, answer);
  EXPECT_EQ(server.Request(), "GET /daytime HTTP/1.0\r\n\r\n");
}

TEST(TcpSocketTest, ReceiveFromASilentPeerTimesOutNotBeforeItsLimit) {
  LocalTcpPort silent(true);
  TcpSocket socket;
  ASSERT_TRUE(socket.Connect("127.0.0.1", silent.Port(), 5s));
  // The old text must be gone after a timeout too, or a caller could take it for received data.
  std::string received = "stale";
  // The clock starts after connecting, so only the wait in Receive is measured. It is a steady
  // clock, which changes to the system time don't move.
  auto start = Clock::now();
  NetResult result = socket.Receive(received, 100, 300ms);
  EXPECT_EQ(result.status, NetStatus::TimedOut);
  EXPECT_GE(Clock::now() - start, 300ms);
  EXPECT_EQ(received, "");
}

TEST(UdpSocketTest, ReceiveWithNobodyAnsweringTimesOutNotBeforeItsLimit) {
  UdpSocket silent;
  // The silent peer has to be really bound. A datagram to a port nobody holds can come back as a
  // refusal, and Receive would then fail early and not time out.
  ASSERT_TRUE(silent.Bind("127.0.0.1", 0));
  ASSERT_NE(silent.LocalPort(), 0);

  UdpSocket client;
  ASSERT_TRUE(client.Connect("127.0.0.1", silent.LocalPort()));
  ASSERT_TRUE(client.Send(std::string(48, '\x1b'), 1s));
  std::string reply;
  auto start = Clock::now();
  NetResult result = client.Receive(reply, 48, 400ms);
  EXPECT_EQ(result.status, NetStatus::TimedOut) << result.error;
  EXPECT_GE(Clock::now() - start, 400ms);
}

// A wait on a peer that never answers, given a limit far longer than the test, ends as canceled
// once another thread asks it to stop: so a program that quits never waits out a slow server.
TEST(SocketTest, AStopRequestEndsAWaitOnASilentPeer) {
  // The stop comes after 100 ms, so a wait that ignored it would last 20 seconds and end with
  // another error than "canceled".
  constexpr auto kLongLimit = 20s;
  UdpSocket silentUdp;
  ASSERT_TRUE(silentUdp.Bind("127.0.0.1", 0));
  LocalTcpPort silentTcp(true);
  const struct {
    const char* name;
    std::function<std::string(std::stop_token)> wait;  // what the wait ended with
  } cases[] = {
      {"a datagram",
       [&](std::stop_token stop) {
         UdpSocket client;
         // The token is handed over before connecting, so it is in place before any wait begins.
         // The other two cases keep the same order.
         client.CancelOn(stop);
         if (!client.Connect("127.0.0.1", silentUdp.LocalPort())) return std::string("no connection");
         std::string reply;
         return client.Receive(reply, 48, kLongLimit).error;
       }},
      {"a stream",
       [&](std::stop_token stop) {
         TcpSocket client;
         client.CancelOn(stop);
         if (!client.Connect("127.0.0.1", silentTcp.Port(), 1s)) return std::string("no connection");
         std::string reply;
         return client.ReceiveAll(reply, kLongLimit, 1024).error;
       }},
      {"an HTTP answer",
       [&](std::stop_token stop) {
         HttpClient client;
         client.CancelOn(stop);
         // The connection completes in the backlog and no answer ever comes, so the request has to
         // be ended by the stop.
         return client.Get("http://127.0.0.1:" + std::to_string(silentTcp.Port()) + "/", {}, kLongLimit).error;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own source, because a stop once requested can't be taken back.
    std::stop_source stop;
    std::thread quitter([&stop] {
      std::this_thread::sleep_for(100ms);
      stop.request_stop();
    });
    // This is an EXPECT because an ASSERT would leave the function before the join, and destroying
    // a thread that is still joinable ends the program. The join also keeps the thread from using
    // stop after it is gone.
    EXPECT_EQ(c.wait(stop.get_token()), "canceled");
    quitter.join();
  }
}

TEST(UdpSocketTest, DatagramReachesTheBoundPeer) {
  UdpSocket server;
  ASSERT_TRUE(server.Bind("127.0.0.1", 0));
  UdpSocket client;
  ASSERT_TRUE(client.Connect("127.0.0.1", server.LocalPort()));
  ASSERT_TRUE(client.Send("ping", 1s));
  std::string received;
  // 100 is only the upper limit: the four-byte datagram must arrive as it is, without waiting for
  // more.
  ASSERT_TRUE(server.Receive(received, 100, 5s));
  EXPECT_EQ(received, "ping");
}

TEST(SocketTest, UseWithoutConnectingIsAFailureNotACrash) {
  TcpSocket tcp;
  UdpSocket udp;
  std::string out;
  EXPECT_EQ(tcp.Send("x", 100ms).status, NetStatus::Failed);
  EXPECT_EQ(tcp.Receive(out, 10, 100ms).status, NetStatus::Failed);
  EXPECT_EQ(udp.Send("x", 100ms).status, NetStatus::Failed);
  // Port 0 stands for "not bound", which is why other tests check for a nonzero port after Bind.
  EXPECT_EQ(udp.LocalPort(), 0);
}

TEST(SocketTest, MovedSocketKeepsTheConnection) {
  testing::LocalHttpServer server("pong");
  TcpSocket first;
  ASSERT_TRUE(first.Connect("127.0.0.1", server.Port(), 5s));
  TcpSocket second = std::move(first);
  // The moved-from socket has to give up its descriptor; otherwise its destructor would close one
  // that the second socket owned.
  EXPECT_FALSE(first.IsOpen());
  ASSERT_TRUE(second.Send("ping\r\n\r\n", 5s));
  std::string received;
  EXPECT_TRUE(second.ReceiveAll(received, 5s));
  EXPECT_EQ(received, "pong");
}

}  // namespace
}  // namespace platform::net
