/*
 * Checks which addresses UrlOpener hands to the opener program and that they arrive unchanged. A
 * small shell script takes the program's place and records its arguments in a file, which the
 * tests read back once it appears. Refused addresses must give an error text and leave no such
 * file. File addresses have rules of their own and need a folder passed to the UrlOpener.
 */
#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::TempFolder;

// A stand-in opener that writes each argument it gets, ended by a zero byte, to a file.
class RecordingOpener {
 public:
  // The script collects the arguments in a ".part" file and renames it at the end, so the record
  // appears complete or not at all. The ".part" file is created even when there are no arguments,
  // so a run without them still leaves its mark.
  RecordingOpener() {
    testing::WriteFile(program_,
                       "#!/bin/sh\n"
                       "out='" + record_.string() + "'\n"
                       ": > \"$out.part\"\n"
                       "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$out.part\"; done\n"
                       "mv \"$out.part\" \"$out\"\n");
    // The script can't be started as a program without the execute permission.
    std::filesystem::permissions(program_, std::filesystem::perms::owner_all);
  }

  std::string Program() const { return program_.string(); }
  const TempFolder& Folder() const { return folder_; }
  bool Ran() const { return std::filesystem::exists(record_); }

  // The arguments of the run, waiting for it to finish (a generous limit, not a timing check).
  std::vector<std::string> Arguments() const {
    // At most 1000 waits of 10 ms, so about 10 seconds, for a program that may still be running
    // when Open returns.
    for (int i = 0; i < 1000 && !Ran(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string text = testing::ReadFile(record_);
    std::vector<std::string> arguments;
    size_t start = 0;
    // An argument can't contain a zero byte, so splitting there is exact, even for arguments with
    // spaces or line breaks.
    for (size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1) {
      arguments.push_back(text.substr(start, end - start));
    }
    return arguments;
  }

 private:
  // Must stay the first member: the two paths below are built from it, and members are initialised
  // in the order of their declaration.
  TempFolder folder_;
  std::filesystem::path program_ = folder_ / "opener";
  std::filesystem::path record_ = folder_ / "argv";
};

TEST(UrlOpenerTest, AddressArrivesAsOneUntouchedArgument) {
  RecordingOpener opener;
  // A file that would come into being if a shell ever ran the commands written into the addresses
  // below.
  const std::string canary = (opener.Folder() / "shell-ran").string();
  const std::string addresses[] = {
      "https://example.com/a b?q=\"quoted\"&x='single';echo $HOME; touch " + canary,
      "mailto:help@example.com?subject=Free Cell&body=\n\n____\n\nApp Version: 1.0 `touch " + canary + "` $(touch " +
          canary + ") | & > <",
      "HTTP://Example.com/Path",
      "appstream://com.veko.freecell",
  };
  for (const auto& address : addresses) {
    SCOPED_TRACE(address);
    // A new recorder for each address, so an earlier record can't be taken for this one.
    RecordingOpener run;
    UrlOpener::Result result = UrlOpener(run.Program()).Open(address);
    ASSERT_TRUE(result) << result.error;
    // Equal to a list of one: the address was neither split at its spaces nor changed, not even in
    // its capital letters.
    EXPECT_EQ(run.Arguments(), std::vector<std::string>{address});
  }
  // Looked at after the loop, when each recorded run has written its arguments.
  EXPECT_FALSE(std::filesystem::exists(canary));
}

TEST(UrlOpenerTest, RejectsAddressesThatAreNotWebOrMail) {
  const std::string rejected[] = {
      "", "ftp://example.com", "file:///etc/passwd", "javascript:alert(1)", "http:", "https://", "mailto:",
      "appstream://", "appstream:com.veko.freecell",
      " https://example.com", "-https://example.com", "example.com", "xdg-open",
  };
  for (const auto& address : rejected) {
    RecordingOpener run;
    UrlOpener::Result result = UrlOpener(run.Program()).Open(address);
    EXPECT_FALSE(result) << address;
    EXPECT_FALSE(result.error.empty()) << address;
    // Gives a program started against the rules a moment to leave its record before the check that
    // there is none.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(run.Ran()) << address;
  }
}

// The one file the game opens is its own privacy page: a file address is taken only for a regular
// file inside the given folder once links and ".." are resolved, and reaches the opener resolved.
TEST(UrlOpenerTest, FileAddressesOnlyForFilesInsideTheGamesFolder) {
  TempFolder root;
  const std::filesystem::path assets = root / "assets";
  std::filesystem::create_directories(assets / "privacy page");
  testing::WriteFile(assets / "privacy page" / "policy.html", "<html></html>");
  testing::WriteFile(root / "secret.txt", "not the game's");
  // Lies inside the folder but leads out of it, so a check of the written path alone would let it
  // through.
  std::filesystem::create_symlink(root / "secret.txt", assets / "link.html");

  {
    RecordingOpener run;
    const std::string address = UrlOpener::FileAddress(assets / "privacy page" / "policy.html");
    // The space is written as %20, and in this form the address must reach the program below.
    EXPECT_EQ(address, "file://" + (assets / "privacy%20page" / "policy.html").string());
    UrlOpener::Result result = UrlOpener(run.Program(), assets).Open(address);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(run.Arguments(), std::vector<std::string>{address});
  }
  const std::string inside = "file://" + assets.string();
  // These fail for different reasons: the file lies outside, directly, through "..", through its
  // encoded form %2E%2E or through the link; it is a folder or missing; a query, a fragment or an
  // encoded zero byte follows the name; an escape is cut short; a host is named; or the path is
  // relative.
  const std::string refused[] = {
      UrlOpener::FileAddress(root / "secret.txt"),
      inside + "/../secret.txt",
      inside + "/%2E%2E/secret.txt",
      inside + "/link.html",
      inside + "/privacy%20page",
      inside + "/privacy%20page/missing.html",
      inside + "/privacy%20page/policy.html?x=1",
      inside + "/privacy%20page/policy.html#top",
      inside + "/privacy%20page/policy.html%00.txt",
      inside + "/privacy%2",
      "file://localhost" + assets.string() + "/privacy%20page/policy.html",
      "file:relative.html",
  };
  for (const auto& address : refused) {
    RecordingOpener run;
    UrlOpener::Result result = UrlOpener(run.Program(), assets).Open(address);
    EXPECT_FALSE(result) << address;
    EXPECT_FALSE(result.error.empty()) << address;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(run.Ran()) << address;
  }
  // Without a folder of its own no file address is opened at all.
  RecordingOpener run;
  // The same page was accepted above, so it is the missing folder argument that makes the
  // difference.
  EXPECT_FALSE(UrlOpener(run.Program()).Open(UrlOpener::FileAddress(assets / "privacy page" / "policy.html")));
}

TEST(UrlOpenerTest, MissingOpenerProgramIsAnErrorNotACrash) {
  TempFolder folder;
  UrlOpener::Result result = UrlOpener((folder / "no-such-opener").string()).Open("https://example.com");
  EXPECT_FALSE(result);
  // The error has to name the program that couldn't be started, so that the message tells what is
  // missing.
  EXPECT_NE(result.error.find("no-such-opener"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace platform
