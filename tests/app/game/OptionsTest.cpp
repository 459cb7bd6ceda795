/*
 * Two tables drive the command line parser, one with word lists it must accept and one with lists
 * it must refuse. Each row becomes a test of its own, named after the row. An empty error string
 * means success, and only then are the parsed options compared; a refused row is judged by its
 * message alone.
 */
#include <gtest/gtest.h>

#include "app/game/Options.h"

namespace app {
namespace {

// One accepted command line. The name becomes part of the test's name, so it must be unique in its
// table and use only letters, digits and underscores. The words leave out the program's name.
struct Accepted {
  const char* name;
  std::vector<std::string> words;
  Options expected;
};

// Starts from default options and changes only what the row sets, so a row also checks that the
// other fields kept their defaults: "deal" expects 617 and an untouched data folder. The parameter
// is a plain function pointer, so the lambdas passed in cannot capture anything.
Options With(void (*set)(Options&)) {
  Options o;
  set(o);
  return o;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. Failures then show the row's name instead of its raw bytes.
void PrintTo(const Accepted& c, std::ostream* os) { *os << c.name; }

class AcceptedOptions : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedOptions, AreUnderstood) {
  const auto parsed = ParseOptions(GetParam().words);
  ASSERT_EQ(parsed.error, "");
  const Options& o = parsed.options;
  const Options& e = GetParam().expected;
  // Compared field by field: a field added to Options goes unchecked until it gets a line here.
  EXPECT_EQ(o.help, e.help);
  EXPECT_EQ(o.version, e.version);
  EXPECT_EQ(o.phone, e.phone);
  EXPECT_EQ(o.dataDir, e.dataDir);
  EXPECT_EQ(o.deal, e.deal);
  EXPECT_EQ(o.showNotification, e.showNotification);
}

// A value may follow as the next word or be joined with "=". Both ends of the deal range, 0 and
// 1000000, are accepted. The last row mixes flags and options with values, to show that one does
// not disturb the other.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, AcceptedOptions,
    ::testing::Values(
        Accepted{"nothing", {}, Options{}},
        Accepted{"deal", {"--deal", "617"}, With([](Options& o) { o.deal = 617; })},
        Accepted{"deal_joined", {"--deal=617"}, With([](Options& o) { o.deal = 617; })},
        Accepted{"lowest_deal", {"--deal", "0"}, With([](Options& o) { o.deal = 0; })},
        Accepted{"highest_deal", {"--deal", "1000000"}, With([](Options& o) { o.deal = 1000000; })},
        Accepted{"data_dir", {"--data-dir", "/tmp/x"}, With([](Options& o) { o.dataDir = "/tmp/x"; })},
        Accepted{"data_dir_joined", {"--data-dir=/tmp/x"}, With([](Options& o) { o.dataDir = "/tmp/x"; })},
        Accepted{"show_notification",
                 {"--data-dir", "d", "--show-notification", "12"},
                 With([](Options& o) {
                   o.dataDir = "d";
                   o.showNotification = 12;
                 })},
        Accepted{"everything",
                 {"--phone", "--deal", "5", "--data-dir", "d", "--version", "-h"},
                 With([](Options& o) {
                   o.phone = o.version = o.help = true;
                   o.deal = 5;
                   o.dataDir = "d";
                 })}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refused {
  const char* name;
  std::vector<std::string> words;
  const char* error;
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

class RefusedOptions : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedOptions, GiveOneLine) {
  const auto parsed = ParseOptions(GetParam().words);
  // The whole text must match, so a change of wording in the parser needs the same change in the
  // table.
  EXPECT_EQ(parsed.error, GetParam().error);
  // Checked apart from the text, so that a row whose expected message itself held a line break
  // would still fail.
  EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
}

// One message covers a missing, malformed or out-of-range value, so these rows differ only in
// their input.
constexpr const char* kDealError = "--deal needs a deal number from 0 to 1000000";
constexpr const char* kNotificationError = "--show-notification needs a notification id (a positive whole number)";

// 1000001 is one past the limit, and 99999999999 does not fit in 32 bits, yet it must give the
// same message instead of wrapping into range. "61x" shows that the whole word has to be a number.
// Notification ids start at 1, so 0 is refused there although it is a valid deal. A word that
// looks like an option is not taken as a folder; otherwise a forgotten folder would swallow the
// option after it.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusedOptions,
    ::testing::Values(Refused{"unknown", {"--fullscreen"}, "unknown option '--fullscreen'"},
                      Refused{"stray_word", {"617"}, "unknown option '617'"},
                      Refused{"unknown_after_good", {"--phone", "-x"}, "unknown option '-x'"},
                      Refused{"deal_missing", {"--deal"}, kDealError},
                      Refused{"deal_empty_joined", {"--deal="}, kDealError},
                      Refused{"deal_word", {"--deal", "seven"}, kDealError},
                      Refused{"deal_trailing", {"--deal", "61x"}, kDealError},
                      Refused{"deal_negative", {"--deal", "-1"}, kDealError},
                      Refused{"deal_too_high", {"--deal", "1000001"}, kDealError},
                      Refused{"deal_overflow", {"--deal", "99999999999"}, kDealError},
                      Refused{"data_dir_missing", {"--data-dir"}, "--data-dir needs a folder"},
                      Refused{"data_dir_empty", {"--data-dir", ""}, "--data-dir needs a folder"},
                      Refused{"notification_missing", {"--show-notification"}, kNotificationError},
                      Refused{"notification_zero", {"--show-notification", "0"}, kNotificationError},
                      Refused{"notification_word", {"--show-notification", "$(id)"}, kNotificationError},
                      Refused{"notification_overflow", {"--show-notification", "99999999999"}, kNotificationError},
                      Refused{"data_dir_an_option", {"--data-dir", "--phone"}, "--data-dir needs a folder"},
                      Refused{"data_dir_joined_an_option", {"--data-dir=--deal"}, "--data-dir needs a folder"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
