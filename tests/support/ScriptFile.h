#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "support/OutputPath.h"

namespace test_support {

// A text file for the running test to hand to a program (a play script, a move list), in the
// test's folder under the test output; removed when it goes.
class ScriptFile {
 public:
  explicit ScriptFile(const std::string& text) : path_(NextPath()) { std::ofstream(path_, std::ios::binary) << text; }
  ~ScriptFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;

  std::string Path() const { return path_.string(); }

 private:
  // Each file its own name, so a test may keep several.
  static std::filesystem::path NextPath() {
    static int made = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "no-test";
    for (char& c : name) c = c == '/' ? '_' : c;
    return OutputFolder("scripts") / (name + "." + std::to_string(++made) + ".script");
  }

  std::filesystem::path path_;
};

// The line of a report that begins with start, or "" when there is none.
inline std::string ReportLine(const std::string& report, const std::string& start) {
  const std::string text = "\n" + report;
  const auto at = text.find("\n" + start);
  if (at == std::string::npos) return "";
  const auto end = text.find('\n', at + 1);
  return text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
}

}  // namespace test_support
