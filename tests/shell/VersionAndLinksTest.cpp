/*
 * Checks three small decisions of the shell with literal inputs: whether a version text is below a
 * minimum, which number reports the state of the remote configuration and the time, and which
 * store link is used. The first two are tables fed to parameterised tests, so a new case is one
 * more row. Logged errors are part of the expected result, so a LogCapture is created before the
 * call whose messages it must hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "shell/StoreLinks.h"
#include "shell/VekoGameManager.h"
#include "shell/VersionCheck.h"

namespace shell {
namespace {

struct VersionCase {
  const char* current;
  double minimum;
  bool update;
  // False also demands something: the parse message must then be absent from the log.
  bool parseError;
};

class VersionTable : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionTable, AsksForAnUpdateOnlyBelowTheMinimum) {
  const VersionCase& c = GetParam();
  platform::LogCapture log;
  EXPECT_EQ(CheckIfNewVersionAvailable(c.current, c.minimum), c.update);
  EXPECT_EQ(log.Contains(std::string("Could not parse update version \"") + c.current + "\"", platform::LogLevel::Error),
            c.parseError);
}

// A second dot or a leading letter gives no update but an error. With a minimum of 0 even "1.0.0"
// must log nothing.
INSTANTIATE_TEST_SUITE_P(Versions, VersionTable,
                         ::testing::Values(VersionCase{"1.0", 1.1, true, false}, VersionCase{"1.0", 1.0, false, false},
                                           VersionCase{"1.0", 0.9, false, false}, VersionCase{"1.0", 0, false, false},
                                           VersionCase{"1", 1.1, true, false}, VersionCase{"0.9", 1, true, false},
                                           VersionCase{"1.0.0", 1.1, false, true},
                                           VersionCase{"1.0.0", 0, false, false},
                                           VersionCase{"v1.0", 2, false, true}));

struct CodeCase {
  RemoteConfigStatus remote;
  TimeUpdateStatus time;
  int code;
};

class ConnectionCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ConnectionCodes, TellTheConfigurationAndTheTime) {
  EXPECT_EQ(VekoGameManager::ConnectionErrorCode(GetParam().remote, GetParam().time), GetParam().code);
}

// A failed configuration gives 100 and a failed time 1, so both give 101. While the time is
// pending, a pending configuration gives 1010 and one not initialised 1000.
INSTANTIATE_TEST_SUITE_P(Codes, ConnectionCodes,
                         ::testing::Values(CodeCase{RemoteConfigStatus::Failed, TimeUpdateStatus::Failed, 101},
                                           CodeCase{RemoteConfigStatus::Pending, TimeUpdateStatus::Pending, 1010},
                                           CodeCase{RemoteConfigStatus::Failed, TimeUpdateStatus::Success, 100},
                                           CodeCase{RemoteConfigStatus::Success, TimeUpdateStatus::Failed, 1},
                                           CodeCase{RemoteConfigStatus::NotInit, TimeUpdateStatus::Pending, 1000},
                                           CodeCase{RemoteConfigStatus::Success, TimeUpdateStatus::Success, 0}));

TEST(StoreLinks, InstallerNamesTheStoreAndTheStoreTheLink) {
  EXPECT_EQ(StoreLinks::StoreName("com.huawei.appmarket"), "Huawei");
  EXPECT_EQ(StoreLinks::StoreName("com.android.vending"), "Google Play");
  EXPECT_EQ(StoreLinks::StoreName(""), "Google Play");
  EXPECT_EQ(StoreLinks::LinkFor("Huawei", "com.veko.freecell", ""), "appmarket://details?id=com.veko.freecell");
  EXPECT_EQ(StoreLinks::LinkFor("Samsung Galaxy Apps", "com.veko.freecell", ""),
            "samsungapps://ProductDetail/com.veko.freecell");
  platform::LogCapture log;
  EXPECT_EQ(StoreLinks::LinkFor("Nowhere", "com.veko.freecell", ""), "");
  EXPECT_TRUE(log.Contains("Unknown store name: Nowhere", platform::LogLevel::Error));
}

TEST(StoreLinks, AConfiguredLinkWins) {
  platform::LogCapture log;
  EXPECT_EQ(StoreLinks::Choose("market://details?id=a", "", "New GetGameRatingLink() got "), "market://details?id=a");
  // This has to come before the next call, which logs into the same capture.
  EXPECT_TRUE(log.Lines().empty());
  // When the two links differ, the second argument is returned and the log names both, with the
  // third argument as the start of the message.
  EXPECT_EQ(StoreLinks::Choose("market://details?id=a", "appstream://a", "New GetGameRatingLink() got "),
            "appstream://a");
  EXPECT_TRUE(log.Contains("New GetGameRatingLink() got market://details?id=a which is different than hardcoded "
                           "appstream://a. Returning hardcoded appstream://a instead."));
}

}  // namespace
}  // namespace shell
