/*
 * Loads text, JSON and XML from a folder and checks the caching and the errors. The fixture writes
 * a small set of files before each test, one of them malformed, and removes the folder afterwards.
 * Each test makes its own Resources on that folder, so no cache passes from one to the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "platform/Resources.h"
#include "support/OutputPath.h"

namespace platform {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() {
    root = test_support::FreshTestFolder("resources");
    std::filesystem::create_directories(root / "strings");
    Write("notes.txt", "hello");
    Write("settings.json", R"({"sound": true, "speed": 2})");
    Write("strings/en.xml", R"(<resources><string name="play" text="Play"/></resources>)");
    Write("broken.json", "{not json");
  }
  ~ResourcesTest() override { std::filesystem::remove_all(root); }
  // The stream is a temporary, so the file is closed and its content written out by the end of the
  // statement; an existing file is replaced.
  void Write(const std::string& name, const std::string& content) { std::ofstream(root / name) << content; }

  std::filesystem::path root;
};

TEST_F(ResourcesTest, LoadsTextJsonAndXmlByName) {
  Resources resources(root);
  EXPECT_EQ(resources.Text("notes.txt"), "hello");
  EXPECT_EQ(resources.Json("settings")["speed"], 2);  // the extension may be left out
  EXPECT_EQ(resources.Json("settings.json")["sound"], true);
  EXPECT_STREQ(resources.Xml("strings/en").child("resources").child("string").attribute("text").value(), "Play");
}

TEST_F(ResourcesTest, LoadsEachFileOnceAndServesTheCacheAfter) {
  Resources resources(root);
  const std::string& first = resources.Text("notes.txt");
  Write("notes.txt", "changed on disk");
  EXPECT_EQ(resources.Text("notes.txt"), "hello");
  // The same address, not just equal text: a caller may hold the reference while more loads are
  // served from the cache.
  EXPECT_EQ(&resources.Text("notes.txt"), &first);
  resources.Json("settings");
  resources.Json("settings");
  // One read for the notes and one for the settings, although the two were asked for five times in
  // all.
  EXPECT_EQ(resources.FileReads(), 2);
  resources.ClearCache();
  EXPECT_EQ(resources.Text("notes.txt"), "changed on disk");
}

TEST_F(ResourcesTest, AMissingResourceThrowsNamingIt) {
  Resources resources(root);
  // The plus turns each lambda into a plain function pointer, giving the list one element type.
  for (auto load : {+[](Resources& r) { r.Text("cards/missing.txt"); }, +[](Resources& r) { r.Json("cards/missing.txt"); },
                    +[](Resources& r) { r.Xml("cards/missing.txt"); }}) {
    try {
      load(resources);
      // Reached only if the load returns normally, which would otherwise let the test pass without
      // checking anything.
      ADD_FAILURE() << "no error for a missing resource";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("cards/missing.txt"), std::string::npos) << e.what();
    }
  }
}

TEST_F(ResourcesTest, AMalformedResourceThrowsNamingIt) {
  Resources resources(root);
  try {
    resources.Json("broken");
    ADD_FAILURE() << "no error for broken JSON";
  } catch (const std::runtime_error& e) {
    // The parser's own message need not mention the resource, so this checks that the name asked
    // for is part of the error.
    EXPECT_NE(std::string(e.what()).find("broken"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace platform
