/*
 * Tests the time queries from the bottom up: first the parsers for daytime lines, NTP packets and
 * HTTP dates, then the random choice of servers, then whole queries over loopback sockets. The
 * daytime query draws its server order from a random generator, so its fixture repeats the draw
 * with the same seed to know who is asked first. Log captures show why a server was passed over,
 * while the exceptions show how a query ends when no server gave a time.
 */
#include "shell/VekoTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stop_token>
#include <thread>

#include "platform/Log.h"
#include "platform/Random.h"
#include "support/LocalHttpServer.h"
#include "shell/LoopbackTimeServers.h"
#include "shell/TestTimes.h"

namespace StandardModules {
namespace {

using namespace std::chrono;
using shell::testing::DaytimeServer;
using shell::testing::NtpReply;
using shell::testing::NtpServer;
using shell::testing::Utc;

// --- parsers -------------------------------------------------------------------------------

TEST(VekoTimeParseTest, DaytimeLinesThatRead) {
  // Fields are split at single blanks: counted from 0, field 1 is the date, 2 the time and 5 the
  // health, which must be 0. The row of x's shows that the others are not read. Two-digit years
  // fall in the 2000s, so 00-02-29 is the leap day of 2000.
  struct Case {
    const char* line;
    UtcTime expected;
  };
  const Case cases[] = {
      {"60324 24-01-15 12:30:45 00 0 0 45.0 UTC(NIST) *", Utc(2024, 1, 15, 12, 30, 45)},
      // The line break stays part of the first field; the double blank's empty field is not read.
      {"\n59606 22-01-27 13:09:16 00 0 0  15.2 UTC(NIST) *\n", Utc(2022, 1, 27, 13, 9, 16)},
      {"x 00-02-29 00:00:00 x x 0", Utc(2000, 2, 29, 0, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(VekoTime::GetDateTimeFromNistResponse(c.line), c.expected) << c.line;
}

TEST(VekoTimeParseTest, DaytimeLinesThatFailSayWhy) {
  struct Case {
    const char* line;
    const char* message;
  };
  // The second row stops one field short of the health. The later rows have good health but an
  // impossible date or time: month 13, 29 February 2023, hour 24, a missing day, a letter and a
  // minus sign within the year.
  const Case cases[] = {
      {"", "serverResponse is null or empty"},
      {"60324 24-01-15 12:30:45 00 0", "serverResponse does not have enough spaces"},
      {"60324 24-01-15 12:30:45 00 0 1 45.0 UTC(NIST) *", "serverResponse is not healthy"},
      {"60324 24-01-15 12:30:45 00 0 2 45.0 UTC(NIST) *", "serverResponse is not healthy"},
      {"60324 24-13-15 12:30:45 00 0 0", "serverResponse has no valid date and time"},
      {"60324 23-02-29 12:30:45 00 0 0", "serverResponse has no valid date and time"},
      {"60324 24-01-15 24:00:00 00 0 0", "serverResponse has no valid date and time"},
      {"60324 24-01 12:30:45 00 0 0", "serverResponse has no valid date and time"},
      {"60324 2a-01-15 12:30:45 00 0 0", "serverResponse has no valid date and time"},
      {"60324 -1-01-15 12:30:45 00 0 0", "serverResponse has no valid date and time"},
  };
  for (const Case& c : cases) {
    try {
      VekoTime::GetDateTimeFromNistResponse(c.line);
      // Reached only when the call did not throw.
      ADD_FAILURE() << "no error for " << c.line;
    } catch (const std::runtime_error& e) {
      // The exact text matters beyond this test: the daytime query puts it in its log line, which
      // DaytimeQueryTest checks.
      EXPECT_STREQ(e.what(), c.message) << c.line;
    }
  }
}

TEST(VekoTimeParseTest, NtpTransmitTimestamp) {
  // Seconds 3852277755 and fraction 2648635449; the other 40 bytes play no part.
  std::string reply = NtpReply({0xE5, 0x9D, 0x17, 0xFB, 0x9D, 0xDE, 0xF8, 0x39});
  // NTP counts seconds from 1900: 3852277755 less the 2208988800 up to 1970 is 1643288955, or
  // 13:09:15 on that day. The fraction gives 2648635449 * 1000 / 2^32 = 616.68, cut to 616 ms.
  EXPECT_EQ(VekoTime::GetDateTimeFromNtpResponse(reply), Utc(2022, 1, 27, 13, 9, 15, 616));
  // Only bytes 40 to 47, the transmit timestamp, keep their values.
  std::fill(reply.begin(), reply.begin() + 40, '\xAB');
  EXPECT_EQ(VekoTime::GetDateTimeFromNtpResponse(reply), Utc(2022, 1, 27, 13, 9, 15, 616));
  // A fraction of exactly half its range is 500 ms.
  EXPECT_EQ(VekoTime::GetDateTimeFromNtpResponse(NtpReply({0xE5, 0x9D, 0x17, 0xFB, 0x80, 0, 0, 0})),
            Utc(2022, 1, 27, 13, 9, 15, 500));
  // Past February 2036 the seconds start again from 0.
  EXPECT_EQ(VekoTime::GetDateTimeFromNtpResponse(NtpReply({0, 0, 0, 1, 0, 0, 0, 0})),
            Utc(2036, 2, 7, 6, 28, 17));
}

TEST(VekoTimeParseTest, NtpRepliesThatWouldReadAs1900AreRefused) {
  EXPECT_THROW(VekoTime::GetDateTimeFromNtpResponse(""), std::runtime_error);
  // One byte short of a whole packet.
  EXPECT_THROW(VekoTime::GetDateTimeFromNtpResponse(NtpReply({0xE5, 0x9D, 0x17, 0xFB}).substr(0, 47)),
               std::runtime_error);
  // Full length, but with a timestamp of zero, which NTP uses for a time that is not set.
  EXPECT_THROW(VekoTime::GetDateTimeFromNtpResponse(NtpReply({})), std::runtime_error);
}

TEST(VekoTimeParseTest, HttpDatesInTheirThreeForms) {
  const UtcTime expected = Utc(2022, 1, 27, 13, 9, 16);
  // Blanks in front, a carriage return behind and a doubled blank before the day are tolerated.
  for (const char* text : {"Thu, 27 Jan 2022 13:09:16 GMT", "  Thu, 27 Jan 2022 13:09:16 GMT\r",
                           "Thursday, 27-Jan-22 13:09:16 GMT", "Thu Jan 27 13:09:16 2022",
                           "Thu Jan  27 13:09:16 2022"}) {
    EXPECT_EQ(VekoTime::GetDateTimeFromHttpDate(text), expected) << text;
  }
  // Two-digit years in this form are placed by century: 94 is 1994, while 22 above is 2022.
  EXPECT_EQ(VekoTime::GetDateTimeFromHttpDate("Sunday, 06-Nov-94 08:49:37 GMT"), Utc(1994, 11, 6, 8, 49, 37));
  // Each text breaks one thing, such as a missing GMT, an unknown month or weekday, 31 February,
  // second 61 or absent seconds. The year 9999 is refused although it has four digits.
  for (const char* text : {"", "yesterday", "Thu, 27 Jan 2022 13:09:16", "Thu, 27 Foo 2022 13:09:16 GMT",
                           "Thu, 31 Feb 2022 13:09:16 GMT", "Thu, 27 Jan 2022 13:09:61 GMT",
                           "Thu, 27 Jan 99999 13:09:16 GMT", "Thu, 27 Jan 9999 13:09:16 GMT",
                           "Xyz, 27 Jan 2022 13:09:16 GMT", "Thu, 27 Jan 2022 13:09 GMT"}) {
    EXPECT_THROW(VekoTime::GetDateTimeFromHttpDate(text), std::runtime_error) << text;
  }
}

TEST(VekoTimeParseTest, SwapEndiannessReversesTheBytes) {
  EXPECT_EQ(VekoTime::SwapEndianness(0x11223344u), 0x44332211u);
  EXPECT_EQ(VekoTime::SwapEndianness(VekoTime::SwapEndianness(0xE59D17FBu)), 0xE59D17FBu);
}

TEST(VekoTimeParseTest, TheRequestIsAClientPacket) {
  const std::string request = VekoTime::NtpRequest();
  ASSERT_EQ(request.size(), 48u);
  // 0x1B is 00 011 011 in bits: no leap warning, version 3, mode 3 for a client. The other 47
  // bytes stay zero.
  EXPECT_EQ(request[0], 0x1B);
  EXPECT_EQ(std::count(request.begin() + 1, request.end(), '\0'), 47);
}

// --- choosing servers ----------------------------------------------------------------------

TEST(VekoTimeChooserTest, DistinctNumbersBelowTheLimit) {
  struct Case {
    int max;
    int size;
  };
  // Covers drawing every number, drawing some, and drawing none, which gives an empty list.
  for (const Case& c : {Case{5, 5}, Case{10, 3}, Case{3, 3}, Case{1, 1}, Case{4, 0}}) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      platform::Random random(seed);
      std::vector<int> drawn = VekoTime::GetUniqueRandomNumber(c.max, c.size, random);
      ASSERT_EQ(static_cast<int>(drawn.size()), c.size);
      std::sort(drawn.begin(), drawn.end());
      // After sorting, equal numbers would be neighbours, so finding no such pair means that all
      // are distinct.
      EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end());
      for (int value : drawn) EXPECT_TRUE(value >= 0 && value < c.max);
      // Never true for the empty draw {4, 0}, so back() is not called on an empty vector.
      if (c.max == c.size) {
        EXPECT_EQ(drawn.back(), c.max - 1);  // a permutation of 0 .. max-1
      }
    }
  }
  platform::Random random(1);
  // Six distinct numbers below five do not exist, so the call throws rather than search for them.
  EXPECT_THROW(VekoTime::GetUniqueRandomNumber(5, 6, random), std::invalid_argument);
}

TEST(VekoTimeChooserTest, TheOrderFollowsTheSeed) {
  // DaytimeQueryTest relies on this: Place predicts the order that Query will draw from an equal
  // seed.
  platform::Random a(42), b(42);
  EXPECT_EQ(VekoTime::GetUniqueRandomNumber(10, 3, a), VekoTime::GetUniqueRandomNumber(10, 3, b));
}

TEST(VekoTimeChooserTest, EmptyOrShortServerListsThrowAtOnce) {
  platform::Random random(1);
  EXPECT_THROW(VekoTime::GetTimeFromNistServer({}, random, 13), std::invalid_argument);
  EXPECT_THROW(VekoTime::GetTimeFromNtpServer({}, 123), std::invalid_argument);
  try {
    // Two servers are fewer than the three the query draws, so the error is the draw's own, passed
    // on unchanged.
    VekoTime::GetTimeFromNistServer({"a", "b"}, random, 13);
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "maxNumExclusive must be less than the size");
  }
}

// --- the daytime query on loopback servers -------------------------------------------------

constexpr const char* kHealthy = "\n60324 24-01-15 12:30:45 00 0 0  45.0 UTC(NIST) *\n";
// Dated 2021 while the healthy line says 2024, so accepting it by mistake would show in the time.
constexpr const char* kUnhealthy = "\n60324 21-01-01 00:00:00 00 0 1  45.0 UTC(NIST) *\n";

// How one of the three daytime servers behaves.
struct Daytime {
  // Line sends its text, Silent takes the connection but sends nothing, and Absent is never
  // started.
  enum class Kind { Line, Silent, Absent };
  Kind kind = Kind::Line;
  std::string line;
  static Daytime Says(std::string line) { return {Kind::Line, std::move(line)}; }
  static Daytime Silent() { return {Kind::Silent, ""}; }
  static Daytime Absent() { return {Kind::Absent, ""}; }
};

// Three servers on 127.0.0.1 to .3 sharing one port, placed so that the query with this seed asks
// them in the order given. An absent one refuses the connection.
class DaytimeQueryTest : public ::testing::Test {
 protected:
  // Shared by Place and Query; with different seeds the behaviours would land on the wrong
  // servers.
  static constexpr std::uint64_t kSeed = 7;

  // inOrder[i] is the behaviour of the server asked i-th. If the draw were 2, 0, 1, asked_ would
  // hold .3, .1, .2 while servers_ stays .1, .2, .3, and inOrder[0] would run on .3. Call it once
  // per test, since asked_ is only appended to.
  void Place(const std::vector<Daytime>& inOrder) {
    platform::Random probe(kSeed);
    const std::vector<int> order = VekoTime::GetUniqueRandomNumber(3, 3, probe);
    servers_.assign(3, "");
    running_.resize(3);
    // 0 until a server runs: the first one started picks the port and the later ones reuse it,
    // since the query takes a single port for its whole list.
    std::uint16_t port = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      asked_.push_back("127.0.0." + std::to_string(order[i] + 1));
      servers_[static_cast<std::size_t>(order[i])] = asked_.back();
      // Leaves a null entry in running_, with the address still in the list to be asked.
      if (inOrder[i].kind == Daytime::Kind::Absent) continue;
      running_[i] = std::make_unique<DaytimeServer>(asked_.back(), port, inOrder[i].line,
                                                    inOrder[i].kind == Daytime::Kind::Silent);
      port = running_[i]->Port();
    }
    port_ = port;
  }

  UtcTime Query() {
    // A new generator each time, so the draw starts where Place's did.
    platform::Random random(kSeed);
    return VekoTime::GetTimeFromNistServer(servers_, random, port_);
  }

  // Takes the position in asking order. It must not be used for an absent server, whose entry is
  // null.
  int ConnectionsAt(std::size_t askedIndex) const { return running_[askedIndex]->Connections(); }

  std::vector<std::string> servers_;  // the list, in list order
  std::vector<std::string> asked_;    // the same servers in the order they are asked
  std::vector<std::unique_ptr<DaytimeServer>> running_;
  std::uint16_t port_ = 0;
};

TEST_F(DaytimeQueryTest, AnUnhealthyServerIsPassedOverForTheNext) {
  Place({Daytime::Says(kUnhealthy), Daytime::Says(kHealthy), Daytime::Says(kHealthy)});
  platform::LogCapture log;
  EXPECT_EQ(Query(), Utc(2024, 1, 15, 12, 30, 45));
  EXPECT_TRUE(log.Contains("Pulling time from " + asked_[0] + " failed: serverResponse is not healthy"));
  EXPECT_EQ(ConnectionsAt(1), 1);
  // The second server gave the time, so the third is not contacted.
  EXPECT_EQ(ConnectionsAt(2), 0);
}

TEST_F(DaytimeQueryTest, AServerThatNeverAnswersIsGivenUpOn) {
  Place({Daytime::Silent(), Daytime::Says(kHealthy), Daytime::Says(kHealthy)});
  platform::LogCapture log;
  EXPECT_EQ(Query(), Utc(2024, 1, 15, 12, 30, 45));
  // The connection was made, so the time-out is in waiting for the line, not in connecting.
  EXPECT_EQ(ConnectionsAt(0), 1);
  EXPECT_TRUE(log.Contains("Pulling time from " + asked_[0] + " failed: timed out"));
}

TEST_F(DaytimeQueryTest, ARefusedConnectionIsLoggedAndTheNextIsTried) {
  Place({Daytime::Absent(), Daytime::Absent(), Daytime::Says(kHealthy)});
  platform::LogCapture log;
  EXPECT_EQ(Query(), Utc(2024, 1, 15, 12, 30, 45));
  // A refused connection has its own log text, apart from the "Pulling time from" of a server that
  // connected but gave no usable line.
  EXPECT_TRUE(log.Contains("Server not successful: " + asked_[0]));
  EXPECT_TRUE(log.Contains("Server not successful: " + asked_[1]));
}

TEST_F(DaytimeQueryTest, WhenNoneAnswersTheErrorNamesTheWholeList) {
  // Three ways to fail after connecting: bad health, too few fields and an empty answer.
  Place({Daytime::Says(kUnhealthy), Daytime::Says("garbage"), Daytime::Says("")});
  try {
    Query();
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    // The names come in list order, not in the order asked, hence servers_ and not asked_.
    EXPECT_EQ(std::string(e.what()), "Could not get time from any of the following Nist servers: " + servers_[0] +
                                         "," + servers_[1] + "," + servers_[2]);
  }
}

// --- the NTP query on loopback servers -----------------------------------------------------

TEST(NtpQueryTest, TheFirstServerThatAnswersWellGivesTheTime) {
  // Twenty bytes are too few for a packet. The good server sits on a second address with the same
  // port, because the query takes one port for all.
  NtpServer shortReply("127.0.0.1", std::string(20, '\x1C'));
  NtpServer good("127.0.0.2", NtpReply({0xE5, 0x9D, 0x17, 0xFB, 0x9D, 0xDE, 0xF8, 0x39}), shortReply.Port());
  platform::LogCapture log;
  // NTP servers are tried in list order with no random draw, so the short reply comes first.
  EXPECT_EQ(VekoTime::GetTimeFromNtpServer({"127.0.0.1", "127.0.0.2"}, shortReply.Port()),
            Utc(2022, 1, 27, 13, 9, 15, 616));
  EXPECT_TRUE(log.Contains("Pulling time from NTP server 127.0.0.1 failed: NTP reply is shorter than 48 bytes"));
  ASSERT_EQ(good.Requests().size(), 1u);
  EXPECT_EQ(good.Requests()[0], VekoTime::NtpRequest());
}

TEST(NtpQueryTest, UnknownHostsAndSilentServersFailAndAreNamed) {
  // Built with an empty reply, it records requests but never answers.
  NtpServer silent("127.0.0.1", "");
  // A label over 63 characters: refused without asking the machine's name server.
  const std::string nowhere = std::string(70, 'a') + ".invalid";
  platform::LogCapture log;
  try {
    VekoTime::GetTimeFromNtpServer({nowhere, "127.0.0.1"}, silent.Port());
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Could not get time from any of the following NTP servers: " + nowhere + ",127.0.0.1");
  }
  EXPECT_TRUE(log.Contains("Failed to get host entry for " + nowhere + ": "));
  EXPECT_TRUE(log.Contains("Pulling time from NTP server 127.0.0.1 failed: timed out"));
  // The silent server was asked once; the time-out is not followed by a second request.
  EXPECT_EQ(silent.Requests().size(), 1u);
}

TEST(NtpQueryTest, AStopRequestEndsTheQueryBeforeTheNextServer) {
  std::stop_source stop;
  stop.request_stop();
  // The stop is already requested at the call, so the query ends as canceled instead of reporting
  // that its servers failed.
  EXPECT_THROW(VekoTime::GetTimeFromNtpServer({"127.0.0.1"}, 1, stop.get_token()), TimeQueryCanceled);
}

// Quitting stops a query that waits on a server that never answers: it ends as canceled, not by
// waiting out its limit and failing.
TEST(NtpQueryTest, AStopRequestEndsTheWaitForASilentServer) {
  NtpServer silent("127.0.0.1", "");
  std::stop_source stop;
  std::thread quitter([&stop] {
    // Gives the query time to send its request and begin waiting; the request count at the end
    // confirms that it got that far.
    std::this_thread::sleep_for(100ms);
    stop.request_stop();
  });
  EXPECT_THROW(VekoTime::GetTimeFromNtpServer({"127.0.0.1"}, silent.Port(), stop.get_token()), TimeQueryCanceled);
  // Must be reached on every path, since destroying a joinable thread ends the program.
  // EXPECT_THROW lets the test continue after a failure, where ASSERT_THROW would return before
  // the join.
  quitter.join();
  EXPECT_EQ(silent.Requests().size(), 1u);
}

// --- the HTTP query on the local HTTP server -----------------------------------------------

TEST(HttpTimeQueryTest, TheDateHeaderGivesTheTime) {
  platform::testing::LocalHttpServer server(
      "HTTP/1.1 200 OK\r\nDate: Thu, 27 Jan 2022 13:09:16 GMT\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(VekoTime::GetTimeFromHttp(server.Url("/")), Utc(2022, 1, 27, 13, 9, 16));
  // The line breaks on both sides make this match the whole header line, not part of a longer one.
  EXPECT_NE(server.Request().find("\r\nContent-Type: text/html; charset=UTF-8\r\n"), std::string::npos);
}

TEST(HttpTimeQueryTest, NoDateHeaderOrNoServerFails) {
  {
    platform::testing::LocalHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    EXPECT_THROW(VekoTime::GetTimeFromHttp(server.Url("/")), std::runtime_error);
  }
  // Declared outside the block so that the address outlives its server; after the block nothing
  // listens there.
  std::string url;
  {
    platform::testing::LocalHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    url = server.Url("/");
  }
  EXPECT_THROW(VekoTime::GetTimeFromHttp(url), std::runtime_error);
  // An empty address is a wrong argument and has its own exception type, unlike a server that
  // cannot be reached.
  EXPECT_THROW(VekoTime::GetTimeFromHttp(""), std::invalid_argument);
}

}  // namespace
}  // namespace StandardModules
