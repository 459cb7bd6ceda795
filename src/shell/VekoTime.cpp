/*
 * Turns the answers of network time sources into a UTC time. Each query connects, exchanges its
 * data and hands the reply to the matching parser; the TCP and UDP queries log a server's failure
 * and go on to the next one, and throw only when none is left. The small helpers report unreadable
 * text as an empty optional, which the public parsers turn into an exception. A requested stop
 * leaves every query as TimeQueryCanceled, so it has to be told apart from an ordinary failure
 * after each wait. Nothing is kept between calls.
 */
#include "shell/VekoTime.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <unordered_set>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/net/HttpClient.h"
#include "platform/net/TcpSocket.h"
#include "platform/net/UdpSocket.h"

namespace StandardModules {

namespace {

using namespace std::chrono;
using platform::Log;

std::string Join(const std::vector<std::string>& items) {
  std::string joined;
  for (const std::string& item : items) {
    if (!joined.empty()) joined += ",";
    joined += item;
  }
  return joined;
}

// Called after each blocking step, before its result is judged, so that a wait cut short by the
// stop isn't taken for a server's failure.
void ThrowIfStopped(const std::stop_token& stop) {
  if (stop.stop_requested()) throw TimeQueryCanceled();
}

// A whole number of 1 to maxDigits decimal digits, nothing else.
std::optional<int> Digits(std::string_view text, std::size_t maxDigits) {
  // The length limit also keeps the sum below from overflowing: callers ask for at most 4 digits,
  // so 9999 is the largest value. Signs, blanks and empty text give nothing.
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Splits on every occurrence of the separator (empty fields kept), at most maxParts fields; the
// last one keeps the rest.
std::vector<std::string_view> Split(std::string_view text, char separator, std::size_t maxParts) {
  std::vector<std::string_view> parts;
  // Stops one short of maxParts because the remainder is added after the loop. With a limit of 4,
  // "a-b-c-d-e" gives "a", "b", "c" and "d-e"; text without a separator comes back whole as one
  // field.
  while (parts.size() + 1 < maxParts) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  parts.push_back(text);
  return parts;
}

// Three small numbers in the order read: a date as year, month, day or a time as hour, minute,
// second. The ranges are checked later, by MakeUtc.
struct Clock3 {
  int a = 0, b = 0, c = 0;
};

// "a<sep>b<sep>c" with 1 or 2 digits each.
std::optional<Clock3> Triple(std::string_view text, char separator) {
  // The limit is one more than the three fields wanted, so that surplus text shows up as a fourth
  // part and is refused instead of being cut off unnoticed.
  const auto parts = Split(text, separator, 4);
  if (parts.size() != 3) return std::nullopt;
  auto a = Digits(parts[0], 2), b = Digits(parts[1], 2), c = Digits(parts[2], 2);
  if (!a || !b || !c) return std::nullopt;
  return Clock3{*a, *b, *c};
}

// Years are bounded to what a clock reading can be, and what the time type holds.
std::optional<UtcTime> MakeUtc(int year, int month, int day, const Clock3& time) {
  if (year < 1900 || year > 2200) return std::nullopt;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  // ok() refuses days the month doesn't have, such as 31 April or 29 February 2023. An hour of 24
  // or a second of 60 is refused by the next check, so a leap second isn't readable.
  if (month < 1 || month > 12 || day < 1 || day > 31 || !date.ok()) return std::nullopt;
  if (time.a > 23 || time.b > 59 || time.c > 59) return std::nullopt;
  return sys_days(date) + hours(time.a) + minutes(time.b) + seconds(time.c);
}

// The caller must make sure that at + 4 bytes exist; nothing is checked here. The copy by memcpy
// avoids an unaligned read, and the bytes are swapped only on a little-endian machine.
std::uint32_t ReadBigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  if constexpr (std::endian::native == std::endian::little) value = VekoTime::SwapEndianness(value);
  return value;
}

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> kDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> kLongDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                       "Friday", "Saturday", "Sunday"};

// The match is exact, case included: "Nov" gives 11, "NOV" gives nothing.
std::optional<int> MonthNumber(std::string_view name) {
  for (std::size_t i = 0; i < kMonths.size(); ++i) {
    if (kMonths[i] == name) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

template <std::size_t N>
bool OneOf(std::string_view word, const std::array<std::string_view, N>& words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// The fields of an HTTP date, split on blanks (runs of blanks count once).
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // The longest form has six words, so a limit of eight still lets the word count reveal surplus
  // text.
  while (words.size() < 8) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty()) break;
    // The last word has no blank after it; find then gives npos, which min turns into the rest of
    // the text.
    const std::size_t end = std::min(text.find(' '), text.size());
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return words;
}

// The number of words tells the three forms apart: six, four or five. Once a form matches, a bad
// field ends the parse. The weekday must be a known name but isn't compared with the date, and a
// zone other than GMT or UTC, such as "+0000", gives nothing.
std::optional<UtcTime> ParseHttpDate(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  const std::vector<std::string_view> words = Words(text);
  const bool zoned = words.size() >= 2 && (words.back() == "GMT" || words.back() == "UTC");
  if (words.size() == 6 && zoned && words[0].size() == 4 && words[0].back() == ',' &&
      OneOf(words[0].substr(0, 3), kDays)) {
    // Sun, 06 Nov 1994 08:49:37 GMT
    auto day = Digits(words[1], 2), month = MonthNumber(words[2]), year = Digits(words[3], 4);
    auto time = Triple(words[4], ':');
    if (!day || !month || !year || !time) return std::nullopt;
    return MakeUtc(*year, *month, *day, *time);
  }
  if (words.size() == 4 && zoned && words[0].size() > 1 && words[0].back() == ',' &&
      OneOf(words[0].substr(0, words[0].size() - 1), kLongDays)) {
    // Sunday, 06-Nov-94 08:49:37 GMT: a two-digit year means the closest century that fits.
    const auto parts = Split(words[1], '-', 4);
    if (parts.size() != 3) return std::nullopt;
    auto day = Digits(parts[0], 2), month = MonthNumber(parts[1]), year = Digits(parts[2], 2);
    auto time = Triple(words[2], ':');
    if (!day || !month || !year || !time) return std::nullopt;
    // Years 00 to 69 fall in the 2000s and 70 to 99 in the 1900s: 37 gives 2037, 94 gives 1994.
    return MakeUtc(*year < 70 ? 2000 + *year : 1900 + *year, *month, *day, *time);
  }
  if (words.size() == 5 && OneOf(words[0], kDays)) {
    // Sun Nov  6 08:49:37 1994
    auto month = MonthNumber(words[1]), day = Digits(words[2], 2), year = Digits(words[4], 4);
    auto time = Triple(words[3], ':');
    if (!day || !month || !year || !time) return std::nullopt;
    return MakeUtc(*year, *month, *day, *time);
  }
  return std::nullopt;
}

}  // namespace

// Reverses the four bytes: 0x11223344 becomes 0x44332211.
std::uint32_t VekoTime::SwapEndianness(std::uint32_t x) {
  return ((x & 0x000000ffu) << 24) | ((x & 0x0000ff00u) << 8) | ((x & 0x00ff0000u) >> 8) | ((x & 0xff000000u) >> 24);
}

std::string VekoTime::NtpRequest() {
  std::string request(kNtpPacketSize, '\0');
  request[0] = 0x1B;
  return request;
}

std::vector<int> VekoTime::GetUniqueRandomNumber(int maxNumExclusive, int size, platform::Random& random) {
  // With fewer values than draws the loop below would never end. Equal numbers are fine and give
  // every value once, in random order.
  if (maxNumExclusive < size) throw std::invalid_argument("maxNumExclusive must be less than the size");
  std::vector<int> drawn;
  std::unordered_set<int> seen;
  while (static_cast<int>(drawn.size()) < size) {
    const int value = random.Range(0, maxNumExclusive);
    // The set only detects repeats; the vector keeps the order drawn, which the set would lose. A
    // repeated value is simply drawn again.
    if (seen.insert(value).second) drawn.push_back(value);
  }
  return drawn;
}

UtcTime VekoTime::GetDateTimeFromNistResponse(std::string_view serverResponse) {
  if (serverResponse.empty()) throw std::runtime_error("serverResponse is null or empty");
  // Fields are split on single blanks: a line break before the first field stays part of it, and
  // the empty field a double blank makes is never looked at.
  const std::vector<std::string_view> parts = Split(serverResponse, ' ', 7);
  // Fields 1, 2 and 5 are read below, so six must exist. The split allows a seventh to take the
  // rest of the line, which leaves the health digit alone in parts[5].
  if (parts.size() < 6) throw std::runtime_error("serverResponse does not have enough spaces");
  if (parts[5] != "0") throw std::runtime_error("serverResponse is not healthy");
  const std::optional<Clock3> date = Triple(parts[1], '-');
  const std::optional<Clock3> time = Triple(parts[2], ':');
  if (!date || !time) throw std::runtime_error("serverResponse has no valid date and time");
  // The two-digit year is taken as 2000 to 2099: "24-02-29" is 29 February 2024.
  const std::optional<UtcTime> result = MakeUtc(2000 + date->a, date->b, date->c, *time);
  if (!result) throw std::runtime_error("serverResponse has no valid date and time");
  return *result;
}

UtcTime VekoTime::GetDateTimeFromNtpResponse(std::string_view reply) {
  // Anything shorter, or a zero transmit time, would read as 1900.
  if (reply.size() < kNtpPacketSize) throw std::runtime_error("NTP reply is shorter than 48 bytes");
  // Held in 64 bits because the seconds times 1000 no longer fit in 32.
  const std::uint64_t wholeSeconds = ReadBigEndian32(reply, 40);
  const std::uint64_t fraction = ReadBigEndian32(reply, 44);
  if (wholeSeconds == 0 && fraction == 0) throw std::runtime_error("NTP reply has no transmit time");
  // The fraction counts in units of 1/2^32 second, so 0x80000000 becomes 500 ms; the shift rounds
  // down.
  std::uint64_t milliseconds = wholeSeconds * 1000 + ((fraction * 1000) >> 32);
  // The seconds wrap in February 2036: with the top bit clear the reply is from the next era.
  if ((wholeSeconds & 0x80000000u) == 0) milliseconds += (std::uint64_t{1} << 32) * 1000;
  // For example, 2208988800 whole seconds have the top bit set, stay in the first era and land on
  // 1 January 1970.
  constexpr sys_days kNtpEpoch = sys_days(std::chrono::year(1900) / January / 1);
  return kNtpEpoch + std::chrono::milliseconds(static_cast<std::int64_t>(milliseconds));
}

UtcTime VekoTime::GetDateTimeFromHttpDate(std::string_view text) {
  const std::optional<UtcTime> result = ParseHttpDate(text);
  // Only the first 64 characters are quoted, which keeps a long header out of the message.
  if (!result) throw std::runtime_error("not an HTTP date: " + std::string(text.substr(0, 64)));
  return *result;
}

UtcTime VekoTime::GetTimeFromNistServer(const std::vector<std::string>& servers, platform::Random& random,
                                        std::uint16_t port, std::stop_token stop) {
  if (servers.empty()) throw std::invalid_argument("GetTimeFromNistServer requires at least one Nist server name");
  // The list needs at least three names: with one or two, the draw throws std::invalid_argument
  // before any server is asked.
  const std::vector<int> chosen =
      GetUniqueRandomNumber(static_cast<int>(servers.size()), kDaytimeServersAsked, random);
  for (int index : chosen) {
    ThrowIfStopped(stop);
    const std::string& server = servers[static_cast<std::size_t>(index)];
    platform::net::TcpSocket socket;
    socket.CancelOn(stop);
    if (!socket.Connect(server, port, kDaytimeConnectWait)) {
      ThrowIfStopped(stop);
      Log::Debug(kTag, "Server not successful: " + server);
      continue;
    }
    std::string response;
    const platform::net::NetResult read = socket.ReceiveAll(response, kDaytimeReadWait, kMaxDaytimeReply);
    // Must stay outside the try block: TimeQueryCanceled derives from std::runtime_error, so the
    // handler below would log it and go on to the next server.
    ThrowIfStopped(stop);
    try {
      // A server that sent its line but kept the connection open still gave its answer.
      if (!read && response.empty()) throw std::runtime_error(read.error);
      // A reply the parser can't read, or an unhealthy one, throws into the handler below, and the
      // next drawn server gets its turn.
      return GetDateTimeFromNistResponse(response);
    } catch (const std::exception& e) {
      Log::Debug(kTag, "Pulling time from " + server + " failed: " + e.what());
    }
  }
  throw std::runtime_error("Could not get time from any of the following Nist servers: " + Join(servers));
}

UtcTime VekoTime::GetTimeFromNtpServer(const std::vector<std::string>& servers, std::uint16_t port,
                                       std::stop_token stop) {
  if (servers.empty()) throw std::invalid_argument("GetTimeFromNtpServer requires at least one NTP server name");
  for (const std::string& server : servers) {
    ThrowIfStopped(stop);
    platform::net::UdpSocket socket;
    socket.CancelOn(stop);
    const platform::net::NetResult connected = socket.Connect(server, port, kNtpConnectWait);
    // Comes before both status checks, so a stop during the connection isn't logged as a server's
    // failure.
    ThrowIfStopped(stop);
    if (connected.status == platform::net::NetStatus::Unresolved) {
      Log::Debug(kTag, "Failed to get host entry for " + server + ": " + connected.error);
      continue;
    }
    if (!connected) {
      Log::Debug(kTag, "Pulling time from NTP server " + server + " failed!");
      continue;
    }
    try {
      std::string reply;
      platform::net::NetResult exchanged = socket.Send(NtpRequest(), kNtpSocketTimeout);
      // Waits for a reply only if the request went out; otherwise the send's own error is the one
      // reported.
      if (exchanged) exchanged = socket.Receive(reply, 512, kNtpSocketTimeout);
      ThrowIfStopped(stop);
      if (!exchanged) throw std::runtime_error(exchanged.error);
      return GetDateTimeFromNtpResponse(reply);
    } catch (const TimeQueryCanceled&) {
      // This handler has to precede the std::exception one, which would otherwise catch the
      // cancellation too and carry on with the next server.
      throw;
    } catch (const std::exception& e) {
      Log::Debug(kTag, "Pulling time from NTP server " + server + " failed: " + e.what());
    }
  }
  throw std::runtime_error("Could not get time from any of the following NTP servers: " + Join(servers));
}

UtcTime VekoTime::GetTimeFromHttp(const std::string& url, std::stop_token stop) {
  if (url.empty()) throw std::invalid_argument("GetTimeFromHttp requires an address");
  platform::net::HttpClient client;
  client.CancelOn(stop);
  const platform::net::HttpResponse response =
      client.Get(url, {{"Content-Type", "text/html; charset=UTF-8"}}, kHttpTimeout);
  ThrowIfStopped(stop);
  // The HTTP status isn't examined here: an answer counts by its Date header, not by its content.
  if (!response.Answered()) throw std::runtime_error("no answer from " + url + ": " + response.error);
  const std::optional<std::string> date = response.Header("Date");
  if (!date) throw std::runtime_error("the answer from " + url + " has no Date header");
  // The header carries whole seconds, so the result is no finer than that, and no travel time is
  // added.
  return GetDateTimeFromHttpDate(*date);
}

}  // namespace StandardModules
