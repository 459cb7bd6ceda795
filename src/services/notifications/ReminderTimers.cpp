#include "services/notifications/ReminderTimers.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace services::notifications {
namespace {

constexpr const char* kTag = "Veko Notifications :";

// 32-bit FNV-1a: stable across runs and builds, which std::hash is not promised to be.
std::uint32_t Digest(const std::string& text) {
  // The starting value and the multiplier are the standard 32-bit FNV constants, and the product
  // wraps modulo 2^32. The result is part of unit names on disk, so a changed hash would no longer
  // match units already installed.
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

// The length of the well-formed UTF-8 sequence at text[i], or 0 when the bytes there are none
// (a stray continuation byte, a cut or overlong sequence, a surrogate, past U+10FFFF).
std::size_t Utf8Length(const std::string& text, std::size_t i) {
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

ReminderTimers::ReminderTimers(Config config, ISystemdCommand& systemctl)
    : config_(std::move(config)), systemctl_(systemctl) {}

// Destroying a std::thread that is still joinable ends the process, so the worker is joined first.
// Work not yet applied is not run.
ReminderTimers::~ReminderTimers() { Finish(); }

std::filesystem::path ReminderTimers::UnitFolderFor(const std::filesystem::path& configHome) {
  return configHome / "systemd" / "user";
}

std::string ReminderTimers::UnitPrefixFor(const std::string& applicationId, const std::filesystem::path& dataFolder) {
  std::error_code error;
  // Resolves links and dots, so different spellings of one folder give the same prefix; it also
  // accepts a path whose last parts don't exist yet.
  std::filesystem::path canonical = std::filesystem::weakly_canonical(dataFolder, error);
  if (error) canonical = dataFolder;
  // Eight hex digits and the terminator; a digest of 0x1a2b is padded to 00001a2b.
  char digest[9];
  std::snprintf(digest, sizeof digest, "%08x", static_cast<unsigned>(Digest(canonical.string())));
  return applicationId + "-reminder-" + digest + "-";
}

std::string ReminderTimers::QuoteExecWord(const std::string& word) {
  std::string quoted = "\"";
  for (std::size_t i = 0; i < word.size();) {
    const char c = word[i];
    if (c == '\n' || c == '\r' || c == '\0') throw std::runtime_error("a line break can't stand in a unit file");
    const std::size_t length = Utf8Length(word, i);
    const auto byte = static_cast<unsigned char>(c);
    // systemd refuses a unit line that is not UTF-8 (a path may be any bytes), so such bytes and
    // the control characters go as its C escape, which it turns back into the same byte.
    if (length == 0 || byte < 0x20 || byte == 0x7F) {
      static constexpr char kHex[] = "0123456789abcdef";
      quoted += "\\x";
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 0xF];
      ++i;
      continue;
    }
    if (c == '"' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    if (c == '$') quoted += '$';
    quoted.append(word, i, length);
    i += length;
  }
  return quoted + "\"";
}

std::string ReminderTimers::ServiceText(int id) const {
  // The empty check must come first, since the second test reads element 0.
  if (config_.showCommand.empty() || !std::filesystem::path(config_.showCommand[0]).is_absolute()) {
    throw std::runtime_error("the reminder command needs the game's absolute path");
  }
  std::string exec;
  // With the words /opt/game and --show and id 7 the line reads ExecStart="/opt/game" "--show"
  // "7".
  for (const auto& word : config_.showCommand) exec += QuoteExecWord(word) + " ";
  exec += QuoteExecWord(std::to_string(id));
  return "[Unit]\nDescription=FreeCell reminder\n\n[Service]\nType=oneshot\nExecStart=" + exec + "\n";
}

// No Unit= line is given, so systemd starts the service with the same base name: TimerName and
// ServiceName may differ only in their suffix. WantedBy is what the enable command acts on.
std::string ReminderTimers::TimerText(LocalSeconds when) {
  // Persistent: a reminder due while the machine was off fires at the next start of the session.
  return "[Unit]\nDescription=FreeCell reminder\n\n[Timer]\nOnCalendar=" + FormatLocalTime(when) +
         "\nPersistent=true\nAccuracySec=1s\n\n[Install]\nWantedBy=timers.target\n";
}

void ReminderTimers::Add(int id, LocalSeconds when) {
  Finish();
  if (!config_.unitFolder.is_absolute()) throw std::runtime_error("no folder for the user's timer units");
  // Built before anything is written, so a command that can't be used throws with no file and no
  // set changed.
  const std::string service = ServiceText(id);
  std::filesystem::create_directories(config_.unitFolder);
  // Unit files follow from the schedule and are written again at each start, so they skip the
  // disk syncs that would cost every start tens of them.
  constexpr auto kUnsynced = platform::AtomicFile::Durability::Unsynced;
  platform::AtomicFile::Replace(config_.unitFolder / ServiceName(id), service, kUnsynced);
  platform::AtomicFile::Replace(config_.unitFolder / TimerName(id), TimerText(when), kUnsynced);
  // An id stands in at most one of the two sets; adding after a removal cancels the stop, and
  // Remove does the reverse.
  toStop_.erase(id);
  toStart_.insert(id);
}

void ReminderTimers::Remove(int id) {
  Finish();
  toStart_.erase(id);
  // The files stay until the batch runs, so IsInstalled still answers true for a removed id until
  // then.
  if (IsInstalled(id)) toStop_.insert(id);
}

bool ReminderTimers::IsInstalled(int id) {
  Finish();
  std::error_code error;
  // Either file counts, so half a pair can still be found and removed.
  return std::filesystem::exists(config_.unitFolder / TimerName(id), error) ||
         std::filesystem::exists(config_.unitFolder / ServiceName(id), error);
}

std::set<int> ReminderTimers::InstalledIds() {
  Finish();
  std::set<int> ids;
  std::error_code error;
  // With an error code given, a folder that can't be opened yields no entries and the result is
  // empty.
  for (const auto& item : std::filesystem::directory_iterator(config_.unitFolder, error)) {
    const std::string name = item.path().filename().string();
    for (const char* suffix : {".timer", ".service"}) {
      const std::string end = suffix;
      // The length test comes first: it leaves at least one character for the id and keeps the
      // subtraction below from wrapping.
      if (name.size() <= config_.unitPrefix.size() + end.size() || name.rfind(config_.unitPrefix, 0) != 0 ||
          name.compare(name.size() - end.size(), end.size(), end) != 0) {
        continue;
      }
      const char* first = name.data() + config_.unitPrefix.size();
      const char* last = name.data() + name.size() - end.size();
      int id = 0;
      const auto [stop, failure] = std::from_chars(first, last, id);
      // The whole middle part must be a positive number: with prefix p-, p-12.timer gives 12,
      // while p-12x.timer and p-0.timer are skipped. The set merges the timer and service of one
      // id.
      if (failure == std::errc() && stop == last && id > 0) ids.insert(id);
    }
  }
  return ids;
}

ReminderTimers::Work ReminderTimers::TakeWork() {
  Work work{std::move(toStart_), std::move(toStop_)};
  // A moved-from set has unspecified contents, so both are cleared explicitly.
  toStart_.clear();
  toStop_.clear();
  return work;
}

// May run on the worker, so it touches neither the pending sets nor the log and returns the failed
// verbs instead. A failure doesn't stop the later commands.
std::vector<std::string> ReminderTimers::Run(const Work& work) {
  std::vector<std::string> failed;
  auto run = [&](const std::vector<std::string>& arguments) {
    if (!systemctl_.Run(arguments)) failed.push_back(arguments.front());
  };
  if (!work.stop.empty()) {
    // The timers are disabled while their unit files still exist, because disable reads the
    // [Install] section; the files go afterwards.
    std::vector<std::string> stop{"disable", "--now"};
    for (int id : work.stop) stop.push_back(TimerName(id));
    run(stop);
    std::error_code error;
    for (int id : work.stop) {
      std::filesystem::remove(config_.unitFolder / TimerName(id), error);
      std::filesystem::remove(config_.unitFolder / ServiceName(id), error);
    }
  }
  // The manager works from the units it has loaded, so it must reread the folder after files were
  // removed or rewritten and before timers are started.
  run({"daemon-reload"});
  if (!work.start.empty()) {
    std::vector<std::string> enable{"enable"};
    std::vector<std::string> restart{"restart"};
    for (int id : work.start) {
      enable.push_back(TimerName(id));
      restart.push_back(TimerName(id));
    }
    run(enable);
    // A restart also re-arms a timer whose time changed under the same id.
    run(restart);
  }
  return failed;
}

bool ReminderTimers::Report(const std::vector<std::string>& failed) {
  for (const auto& verb : failed) platform::Log::Warning(kTag, "systemctl --user " + verb + " failed");
  return failed.empty();
}

bool ReminderTimers::Apply() {
  const bool earlier = Finish();
  if (!HasWork()) return earlier;
  // The batch stands on the left of && so that it runs even when the earlier one failed.
  return Report(Run(TakeWork())) && earlier;
}

void ReminderTimers::StartApply() {
  Finish();
  if (!HasWork()) return;
  // The sets are moved into the closure on the calling thread, so new work can't mix with the
  // running batch. workerFailed_ belongs to the worker until the join.
  worker_ = std::thread([this, work = TakeWork()] { workerFailed_ = Run(work); });
}

bool ReminderTimers::Finish() {
  if (!worker_.joinable()) return true;
  worker_.join();
  std::vector<std::string> failed;
  // The swap empties the member, so a failure is reported once.
  failed.swap(workerFailed_);
  return Report(failed);
}

}  // namespace services::notifications
