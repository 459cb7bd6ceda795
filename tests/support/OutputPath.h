#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

// Where tests leave what they write (pictures, data folders): FREECELL_TEST_OUTPUT, which CTest
// sets to the build's test-output, else test-output under the working folder. Made on demand.
inline std::filesystem::path OutputFolder(const std::string& sub = {}) {
  const char* env = std::getenv("FREECELL_TEST_OUTPUT");
  std::filesystem::path folder = std::filesystem::path(env ? env : "test-output");
  if (!sub.empty()) folder /= sub;
  std::filesystem::create_directories(folder);
  return folder;
}

// A file under the test output ("calendar/after_win.png" is fine); its folder is made.
inline std::filesystem::path OutputPath(const std::string& file) {
  const std::filesystem::path path = OutputFolder() / file;
  std::filesystem::create_directories(path.parent_path());
  return path;
}

// An empty folder under OutputFolder(group) named after the running test, so cases never share
// files.
inline std::filesystem::path FreshTestFolder(const std::string& group) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "no-test";
  for (char& c : name) c = c == '/' ? '_' : c;
  const std::filesystem::path folder = OutputFolder(group) / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace test_support
