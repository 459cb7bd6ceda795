/*
 * Runs the remote configuration service against an HTTP server inside the test process and a cache
 * file in a temporary folder. A test builds the service from an address and a cache path, starts a
 * fetch, waits for its task, then reads the outcome from Info and the values from GetValue.
 * Fetching and activating are separate steps, so a fetched value shows only after ActivateAsync.
 * The refusal cases therefore check both the fetch status and that an activation afterwards finds
 * nothing to take over.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Log.h"
#include "support/TempFolder.h"
#include "support/LocalHttpServer.h"
#include "shell/RemoteConfigService.h"

namespace shell {
namespace {

using platform::testing::ReadFile;
using platform::testing::TempFolder;
using platform::testing::WriteFile;

// Polls up to 500 times at 10 ms, about five seconds, then fails. An ASSERT in a helper returns
// from the helper only, so the calling test still runs on after a time-out.
void Wait(const RemoteConfigTask& task) {
  for (int i = 0; i < 500 && !task.IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(task.IsDone());
}

TEST(RemoteConfigService, ServerValuesWinOverDefaultsOnlyOnceActivated) {
  TempFolder folder;
  platform::testing::LocalHttpServer server(platform::testing::LocalHttpServer::JsonResponse(R"({"showAdsLevel": 25})"));
  RemoteConfigService service({server.Url("/config.json"), folder / "remote_config.json"});
  Wait(service.SetDefaultsAsync({{"showAdsLevel", "10"}, {"bannerRefreshRate", "30"}}));
  const RemoteConfigTask fetch = service.FetchAsync(std::chrono::seconds(0));
  Wait(fetch);
  EXPECT_EQ(service.Info().lastFetchStatus, LastFetchStatus::Success);
  // The fetch has succeeded but is not activated, so the default "10" still answers, not the
  // server's 25.
  EXPECT_EQ(service.GetValue("showAdsLevel").AsString(), "10");

  const RemoteConfigTask activate = service.ActivateAsync();
  ASSERT_TRUE(activate.IsDone());
  EXPECT_TRUE(activate.Result().answer);
  EXPECT_EQ(service.GetValue("showAdsLevel").AsLong(), 25);
  EXPECT_EQ(service.GetValue("showAdsLevel").GetSource(), RemoteConfigValue::Source::Remote);
  // The server's document lacks this key, so its default survives the activation and the source
  // says so.
  EXPECT_EQ(service.GetValue("bannerRefreshRate").GetSource(), RemoteConfigValue::Source::Default);
  EXPECT_TRUE(service.GetValue("nothing").IsEmpty());
  // A second activation has nothing new.
  EXPECT_FALSE(service.ActivateAsync().Result().answer);
}

TEST(RemoteConfigService, WithoutAnAddressTheFetchFailsAtOnce) {
  RemoteConfigService service({"", {}});
  const RemoteConfigTask fetch = service.FetchAsync(std::chrono::seconds(0));
  ASSERT_TRUE(fetch.IsDone());
  EXPECT_EQ(service.Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(service.Info().lastFetchFailureReason, FetchFailureReason::Error);
}

TEST(RemoteConfigService, OnlyHttpsOrThisMachinesHttpIsAsked) {
  for (const char* url : {"https://config.example.com/c.json", "http://127.0.0.1:8080/c", "http://localhost/c",
                          "http://[::1]:9/c"}) {
    EXPECT_TRUE(RemoteConfigService::IsAllowedUrl(url)) << url;
  }
  for (const char* url : {"http://config.example.com/c", "http://127.0.0.1@evil.example/c", "http://127.0.0.1.evil/c",
                          "file:///etc/passwd", "ftp://127.0.0.1/c", "https://", "", "http://localhost.evil/c"}) {
    EXPECT_FALSE(RemoteConfigService::IsAllowedUrl(url)) << url;
  }
  RemoteConfigService plain({"http://config.example.com/c", {}});
  // The fetch applies the rule itself: its task is already finished on return, so no Wait is
  // needed.
  ASSERT_TRUE(plain.FetchAsync(std::chrono::seconds(0)).IsDone());
  EXPECT_EQ(plain.Info().lastFetchStatus, LastFetchStatus::Failure);
}

// The address rule holds for every hop: a loopback address that answers with a redirect to plain
// http elsewhere (0.0.0.0, which the rule does not count as this machine but which reaches the
// test's own server) gets no document activated or kept.
TEST(RemoteConfigService, ARedirectOutOfTheAddressRuleIsNotFollowed) {
  TempFolder folder;
  // Started first because its port goes into the other server's Location header.
  platform::testing::LocalHttpServer elsewhere(platform::testing::LocalHttpServer::JsonResponse(R"({"showAdsLevel": 99})"));
  platform::testing::LocalHttpServer server("HTTP/1.1 302 Found\r\nLocation: http://0.0.0.0:" +
                                            std::to_string(elsewhere.Port()) +
                                            "/c.json\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  RemoteConfigService service({server.Url("/config.json"), folder / "remote_config.json"});
  Wait(service.FetchAsync(std::chrono::seconds(0)));
  EXPECT_EQ(service.Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_FALSE(service.ActivateAsync().Result().answer);
  EXPECT_TRUE(service.GetValue("showAdsLevel").IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(folder / "remote_config.json"));
  // No request at all shows that the redirect was not followed, rather than followed and its
  // answer dropped.
  EXPECT_EQ(elsewhere.Requests(), 0);
}

TEST(RemoteConfigService, ADamagedCacheIsKeptAsideAndNotRead) {
  TempFolder folder;
  const auto cache = folder / "remote_config.json";
  // The text breaks off inside a key, so it cannot parse, although the first pair is complete.
  WriteFile(cache, R"({"showAdsLevel": 25, "trunc)");
  platform::LogCapture log;
  RemoteConfigService service({"", cache});
  EXPECT_TRUE(service.GetValue("showAdsLevel").IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(cache));
  // The renamed file keeps the damaged text byte for byte.
  EXPECT_EQ(ReadFile(folder / "remote_config.json.bad"), R"({"showAdsLevel": 25, "trunc)");
  EXPECT_TRUE(log.Contains("kept aside as remote_config.json.bad", platform::LogLevel::Error));
}

TEST(RemoteConfigService, AnAnswerOverTheLimitIsRefusedWhole) {
  TempFolder folder;
  // The body is well-formed JSON and its one value alone passes the limit by 10 bytes, so size is
  // the only ground for refusal.
  platform::testing::LocalHttpServer server(platform::testing::LocalHttpServer::JsonResponse(
      "{\"pad\": \"" + std::string(RemoteConfigDocument::kMaxBytes + 10, 'x') + "\"}"));
  RemoteConfigService service({server.Url("/config.json"), folder / "remote_config.json"});
  Wait(service.FetchAsync(std::chrono::seconds(0)));
  EXPECT_EQ(service.Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_FALSE(service.ActivateAsync().Result().answer);
  EXPECT_TRUE(service.GetValue("pad").IsEmpty());
}

}  // namespace
}  // namespace shell
