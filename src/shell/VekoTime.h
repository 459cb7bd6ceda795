#pragma once

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Random;
}

namespace StandardModules {

// A moment in UTC.
using UtcTime = std::chrono::system_clock::time_point;

// A query given up because its caller asked it to stop (the game is closing).
class TimeQueryCanceled : public std::runtime_error {
 public:
  TimeQueryCanceled() : std::runtime_error("the time query was canceled") {}
};

// The current UTC time from network time sources: the daytime protocol (TCP), NTP (UDP) and the
// "Date" header of an HTTP answer. Every query blocks its thread for up to a few seconds, so the
// shell runs them in the background. A source that fails throws after trying all its servers;
// the parsers throw on anything they can't read.
class VekoTime {
 public:
  static constexpr const char* kTag = "VekoTime";
  static constexpr std::chrono::milliseconds kDaytimeConnectWait{1000};
  // A daytime server that accepts and never answers must not hold the query.
  static constexpr std::chrono::milliseconds kDaytimeReadWait{1000};
  static constexpr std::size_t kMaxDaytimeReply = 4096;
  static constexpr int kDaytimeServersAsked = 3;
  static constexpr std::chrono::milliseconds kNtpConnectWait{800};
  static constexpr std::chrono::milliseconds kNtpSocketTimeout{3000};
  static constexpr std::size_t kNtpPacketSize = 48;
  static constexpr std::chrono::milliseconds kHttpTimeout{3000};

  // Each query ends with TimeQueryCanceled soon after its stop is requested, whatever it waits on.
  // Asks three distinct servers of the list, chosen at random, in the order drawn.
  static UtcTime GetTimeFromNistServer(const std::vector<std::string>& servers, platform::Random& random,
                                       std::uint16_t port, std::stop_token stop = {});
  // Asks the servers in the listed order.
  static UtcTime GetTimeFromNtpServer(const std::vector<std::string>& servers, std::uint16_t port,
                                      std::stop_token stop = {});
  static UtcTime GetTimeFromHttp(const std::string& url, std::stop_token stop = {});

  // A daytime line: "JJJJJ YY-MM-DD HH:MM:SS TT L H ...", healthy only when H is "0".
  static UtcTime GetDateTimeFromNistResponse(std::string_view serverResponse);
  // The transmit timestamp of an NTP reply (bytes 40 to 47).
  static UtcTime GetDateTimeFromNtpResponse(std::string_view reply);
  // An HTTP date in any of the three forms HTTP allows ("Sun, 06 Nov 1994 08:49:37 GMT", its
  // obsolete RFC 850 form and the asctime form), always in UTC.
  static UtcTime GetDateTimeFromHttpDate(std::string_view text);

  // `size` distinct whole numbers in [0, maxNumExclusive), in the order drawn.
  static std::vector<int> GetUniqueRandomNumber(int maxNumExclusive, int size, platform::Random& random);
  static std::uint32_t SwapEndianness(std::uint32_t x);
  // The client request: first byte 0x1B (no leap warning, version 3, client mode), then zeros.
  static std::string NtpRequest();
};

}  // namespace StandardModules
