/*
 * Checks that state kept in statics can be put back as if the process had just started. Resets are
 * registered under the address of a variable, and ResetProcessState runs them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ProcessState.h"

namespace platform {
namespace {

// The static is built on the first call, and later calls return a reference to the same held
// value.
std::string& Greeting() {
  static ProcessValue<std::string> greeting{"hello"};
  return greeting.Get();
}

TEST(ProcessStateTest, AValueReturnsToItsInitialValue) {
  Greeting() = "changed";
  ResetProcessState();
  EXPECT_EQ(Greeting(), "hello");
}

TEST(ProcessStateTest, ResetsRunLatestFirstAndOncePerKey) {
  // Static storage lets the captureless lambdas use these and keeps the key addresses valid after
  // the test returns.
  static std::vector<std::string> order;
  static int early = 0;
  static int late = 0;
  process_state::Register(&early, [] { order.push_back("early"); });
  process_state::Register(&late, [] { order.push_back("late"); });
  // This key is already known, so the call changes neither its callback nor its place in the
  // order.
  process_state::Register(&early, [] { order.push_back("early again"); });
  order.clear();
  ResetProcessState();
  EXPECT_EQ(order, (std::vector<std::string>{"late", "early"}));
}

TEST(ProcessStateTest, AResetMayReachStateThatRegistersAnew) {
  static int inner = 0;
  static int outer = 0;
  process_state::Register(&outer, [] {
    process_state::Register(&inner, [] { inner = 0; });
  });
  inner = 5;
  ResetProcessState();  // registers inner on the way
  // A reset registered during a pass waits for the next one: inner is still 5 here and becomes 0
  // in the second pass.
  EXPECT_EQ(inner, 5);
  ResetProcessState();
  EXPECT_EQ(inner, 0);
}

}  // namespace
}  // namespace platform
