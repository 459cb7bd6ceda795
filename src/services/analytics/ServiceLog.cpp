#include "services/analytics/ServiceLog.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>

#include "platform/Log.h"
#include "platform/ProcessState.h"
#include "services/analytics/ICrashReporter.h"

namespace services::analytics {
namespace {

constexpr int kMaxFrames = 48;

ICrashReporter*& Installed() {
  static platform::ProcessValue<ICrashReporter*> reporter{nullptr};
  return reporter.Get();
}

std::string Demangled(const char* symbol) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(symbol, nullptr, nullptr, &status), std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(symbol);
}

// "ns::Class::Method(int) const" -> {"ns::Class", "Method"}; template and parameter lists are
// cut before splitting, so "::" inside them doesn't count.
std::pair<std::string, std::string> SplitQualifiedName(const std::string& name) {
  std::string bare;
  int depth = 0;
  for (char c : name) {
    if (c == '(' && depth == 0) break;
    if (c == '<' || c == '(') ++depth;
    if (depth == 0) bare += c;
    if ((c == '>' || c == ')') && depth > 0) --depth;
  }
  const std::size_t colon = bare.rfind("::");
  if (colon == std::string::npos) return {"??", bare.empty() ? "??" : bare};
  return {bare.substr(0, colon), bare.substr(colon + 2)};
}

// The program's line tables, read once and kept for the process (libbacktrace never frees them);
// nullptr when they can't be opened.
backtrace_state* LineTables() {
  static backtrace_state* const state =
      backtrace_create_state(nullptr, /*threaded=*/1, [](void*, const char*, int) {}, nullptr);
  return state;
}

// The source line of a return address, 0 where the build keeps no line table for it. The address
// is the one after the call, so the call's own byte is looked up. Of the frames inlined there the
// outermost is the symbol's own.
int LineOf(void* returnAddress) {
  backtrace_state* state = LineTables();
  if (!state) return 0;
  int line = 0;
  backtrace_pcinfo(
      state, reinterpret_cast<std::uintptr_t>(returnAddress) - 1,
      [](void* data, std::uintptr_t, const char*, int lineno, const char*) {
        *static_cast<int*>(data) = lineno;
        return 0;
      },
      [](void*, const char*, int) {}, &line);
  return line;
}

std::string Describe(void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || !info.dli_sname) return " @ ??:??:" + std::to_string(LineOf(address));
  const auto [space, method] = SplitQualifiedName(Demangled(info.dli_sname));
  return " @ " + space + ":" + method + ":" + std::to_string(LineOf(address));
}

// The stack is taken by the public entry itself: an optimised build may turn its call of this
// function into a jump, and the entry's frame would then be gone from a stack taken here.
void Report(platform::LogLevel level, const char* severity, const std::string& message, const std::string& stack) {
  platform::Log::Write(level, ServiceLog::kTag, message);
  ICrashReporter* reporter = Installed();
  if (!reporter) return;
  try {
    reporter->SetCustomKey(ServiceLog::kSeverityKey, severity);
    reporter->RecordNonFatal(message, stack);
    reporter->SetCustomKey(ServiceLog::kSeverityKey, "");
  } catch (const std::exception& e) {
    platform::Log::Error(ServiceLog::kTag, std::string("crash reporting failed: ") + e.what());
  }
}

}  // namespace

[[gnu::noinline]] std::string ServiceLog::StackDescription(int skip) {
  std::array<void*, kMaxFrames> frames{};
  const int count = backtrace(frames.data(), kMaxFrames);
  // This function's own frame: the first, unless a sanitizer's wrapper of backtrace stands before it.
  int own = 0;
  for (int i = 0; i < std::min(count, 4); ++i) {
    Dl_info info{};
    if (dladdr(frames[static_cast<std::size_t>(i)], &info) != 0 &&
        info.dli_saddr == reinterpret_cast<void*>(&ServiceLog::StackDescription)) {
      own = i;
      break;
    }
  }
  std::string text;
  for (int i = own + skip + 1; i < count; ++i) text += Describe(frames[static_cast<std::size_t>(i)]);
  return text;
}

// Frame 0 of the stack taken is the entry itself; the caller comes next.
[[gnu::noinline]] void ServiceLog::Error(const std::string& message) {
  Report(platform::LogLevel::Error, "Error", message, Installed() ? StackDescription(1) : std::string());
}
[[gnu::noinline]] void ServiceLog::Warn(const std::string& message) {
  Report(platform::LogLevel::Warning, "Warn", message, Installed() ? StackDescription(1) : std::string());
}
[[gnu::noinline]] void ServiceLog::Debug(const std::string& message) {
  Report(platform::LogLevel::Debug, "Debug", message, Installed() ? StackDescription(1) : std::string());
}

void ServiceLog::SetKey(const std::string& key, const std::string& value) {
  ICrashReporter* reporter = Installed();
  if (!reporter) return;
  try {
    reporter->SetCustomKey(key, value);
  } catch (const std::exception& e) {
    platform::Log::Error(kTag, "Failed to set key " + key + " to " + value + " in " + reporter->Name() + ": " + e.what());
  }
}

void ServiceLog::InstallReporter(ICrashReporter* reporter) { Installed() = reporter; }
ICrashReporter* ServiceLog::Reporter() { return Installed(); }

}  // namespace services::analytics
