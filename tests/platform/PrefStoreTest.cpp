// The behaviour every preference store shares, run against each implementation.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/MemoryPrefStore.h"
#include "platform/SqlitePrefStore.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::TempFolder;

struct MemoryStoreMaker {
  std::unique_ptr<IPrefStore> Make() { return std::make_unique<MemoryPrefStore>(); }
};

// The folder belongs to the maker, so it must outlive any store that has its database file open
// there.
struct SqliteStoreMaker {
  TempFolder folder;
  std::unique_ptr<IPrefStore> Make() { return std::make_unique<SqlitePrefStore>(folder / SqlitePrefStore::kFileName); }
};

template <typename Maker>
class PrefStoreTest : public ::testing::Test {
 protected:
  // Declared before the store because the store's initialiser calls it. Members are destroyed in
  // reverse, so the store goes first and the maker, with its folder, after it.
  Maker maker;
  std::unique_ptr<IPrefStore> store = maker.Make();
};

using StoreMakers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;

class MakerNames {
 public:
  template <typename T>
  static std::string GetName(int) {
    // Any maker other than the memory one is labelled "Sqlite", so a third implementation needs
    // its own branch here.
    return std::is_same_v<T, MemoryStoreMaker> ? "Memory" : "Sqlite";
  }
};
// Instantiates every TYPED_TEST below once per maker, so a new store joins the whole suite by
// being added to StoreMakers.
TYPED_TEST_SUITE(PrefStoreTest, StoreMakers, MakerNames);

using Value = std::variant<int, float, std::string>;

// A variant holds one alternative at a time and get_if gives null for the others, so one setter
// runs per call.
void Set(IPrefStore& store, const std::string& key, const Value& value) {
  if (auto* i = std::get_if<int>(&value)) store.SetInt(key, *i);
  if (auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
  if (auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

// What each typed read gives for the key, with defaults no case uses as a value.
constexpr int kIntDefault = -777;
constexpr float kFloatDefault = -7.77f;
const std::string kStringDefault = "<default>";

struct ValueCase {
  const char* name;
  std::string key;
  Value value;
};

// The cases run in order against one store, so "GameSeed" is written twice and the second value
// must replace the first. The string with a zero byte passes its length of 3, as the plain
// constructor would stop after "a". Quotes and SQL in a key must be treated as plain data.
const std::vector<ValueCase> kValueCases = {
    {"zero int", "GameSeed", 0},
    {"negative int", "GameSeed", -1},
    {"largest int", "big", INT_MAX},
    {"smallest int", "small", INT_MIN},
    {"float", "MusicVolume", 0.25f},
    {"tiny float", "tiny", std::numeric_limits<float>::denorm_min()},
    {"infinite float", "inf", std::numeric_limits<float>::infinity()},
    {"empty string", "ContinueGame", std::string()},
    {"json string", "Setting", std::string(R"({"settings":{"isSoundSet":true,"data1":"a\"b"}})")},
    {"utf-8 string", "Name", std::string("Jörg 名前 हिंदी")},
    {"string with a zero byte", "bytes", std::string("a\0b", 3)},
    {"long string", "moves", std::string(100000, 'x')},
    {"sql in the key", "it's'; DROP TABLE prefs; --", 5},
    {"empty key", "", 9},
};

TYPED_TEST(PrefStoreTest, EachValueComesBackOnlyAsItsOwnType) {
  for (const auto& c : kValueCases) {
    SCOPED_TRACE(c.name);
    IPrefStore& store = *this->store;
    Set(store, c.key, c.value);
    EXPECT_TRUE(store.HasKey(c.key));

    const int* i = std::get_if<int>(&c.value);
    const float* f = std::get_if<float>(&c.value);
    const std::string* s = std::get_if<std::string>(&c.value);
    // The read of the matching type must give the value, and the two others must fall back to
    // their defaults. For the int 5, GetFloat gives -7.77 and GetString "<default>", with no
    // conversion between types.
    EXPECT_EQ(store.GetInt(c.key, kIntDefault), i ? *i : kIntDefault);
    // Compared exactly, not within a tolerance, so even the smallest denormal has to survive
    // storage unrounded.
    EXPECT_EQ(store.GetFloat(c.key, kFloatDefault), f ? *f : kFloatDefault);
    EXPECT_EQ(store.GetString(c.key, kStringDefault), s ? *s : kStringDefault);
  }
}

TYPED_TEST(PrefStoreTest, NanFloatStaysNan) {
  this->store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  // NaN is unequal to itself, so it cannot sit in the table with its EXPECT_EQ checks. The default
  // of 1 makes a lost value show up as a failure.
  EXPECT_TRUE(std::isnan(this->store->GetFloat("nan", 1.0f)));
}

TYPED_TEST(PrefStoreTest, AbsentKeyGivesTheDefaults) {
  IPrefStore& store = *this->store;
  EXPECT_FALSE(store.HasKey("GameSeed"));
  EXPECT_EQ(store.GetInt("GameSeed", -1), -1);
  EXPECT_EQ(store.GetFloat("SfxVolume", 1.0f), 1.0f);
  EXPECT_EQ(store.GetString("ratewatch.date", "null"), "null");
  // Without a default argument, an absent key reads as 0 or the empty string.
  EXPECT_EQ(store.GetInt("GameSeed"), 0);
  EXPECT_EQ(store.GetString("GameSeed"), "");
}

TYPED_TEST(PrefStoreTest, WritingAgainReplacesValueAndType) {
  IPrefStore& store = *this->store;
  store.SetInt("k", 1);
  store.SetInt("k", 2);
  EXPECT_EQ(store.GetInt("k"), 2);
  store.SetString("k", "text");
  // A key has one value of one type. Once the string is written, the old int must not be readable
  // any more.
  EXPECT_EQ(store.GetInt("k", kIntDefault), kIntDefault);
  EXPECT_EQ(store.GetString("k"), "text");
  store.SetFloat("k", 1.5f);
  EXPECT_EQ(store.GetString("k", kStringDefault), kStringDefault);
  EXPECT_EQ(store.GetFloat("k"), 1.5f);
}

TYPED_TEST(PrefStoreTest, KeysAreCaseSensitiveAndIndependent) {
  IPrefStore& store = *this->store;
  store.SetInt("Move", 3);
  store.SetInt("move", 4);
  EXPECT_EQ(store.GetInt("Move"), 3);
  EXPECT_EQ(store.GetInt("move"), 4);
}

TYPED_TEST(PrefStoreTest, DeleteKeyRemovesOnlyThatKey) {
  IPrefStore& store = *this->store;
  store.SetInt("Move", 3);
  store.SetString("Name", "Ann");
  store.DeleteKey("Move");
  EXPECT_FALSE(store.HasKey("Move"));
  EXPECT_EQ(store.GetInt("Move", -1), -1);
  EXPECT_EQ(store.GetString("Name"), "Ann");
  // Deleting a key that does not exist is allowed and must leave the other entries alone.
  store.DeleteKey("never there");
  EXPECT_TRUE(store.HasKey("Name"));
}

TYPED_TEST(PrefStoreTest, DeleteAllEmptiesTheStoreWhichStaysUsable) {
  IPrefStore& store = *this->store;
  for (const auto& c : kValueCases) Set(store, c.key, c.value);
  store.DeleteAll();
  for (const auto& c : kValueCases) EXPECT_FALSE(store.HasKey(c.key)) << c.name;
  // A write after the wipe shows that DeleteAll removes the entries and not the storage they need.
  store.SetInt("GameSeed", 12);
  EXPECT_EQ(store.GetInt("GameSeed"), 12);
}

TYPED_TEST(PrefStoreTest, FlushKeepsEverything) {
  IPrefStore& store = *this->store;
  store.SetInt("a", 1);
  store.SetString("b", "two");
  store.Flush();
  // Read back through the same open store, so this covers Flush not dropping or altering what was
  // set.
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(store.GetString("b"), "two");
}

}  // namespace
}  // namespace platform
