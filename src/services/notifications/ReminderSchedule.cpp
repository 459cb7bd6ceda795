/*
 * Turns the reminder schedule into JSON text and back, and keeps its entries within the limits the
 * reader enforces. Parse checks size and nesting before building the document, then refuses
 * everything if one field or entry is wrong. Put and TakeId uphold the same rule about ids: each
 * is unique, positive and below nextId.
 */
#include "services/notifications/ReminderSchedule.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace services::notifications {
namespace {

using Json = nlohmann::json;

// Nesting depth of the document, counted before parsing so a deep one is never built.
bool WithinDepth(std::string_view text, int limit) {
  // Brackets inside strings don't count, hence the tracking of quotes and backslashes. An object
  // holding an array of objects reaches depth 3. Unbalanced brackets are left for the parser to
  // refuse.
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote doesn't end the string.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

// The limit is in bytes, not characters. On failure the output may already be overwritten, so
// callers drop the whole entry.
bool ReadText(const Json& object, const char* key, std::string& out) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return out.size() <= ReminderSchedule::kMaxTextBytes;
}

// Takes only JSON integers, so 3.0 is refused. The upper bound must not be negative, as it is cast
// to unsigned for the comparison.
template <typename Int>
bool ReadInt(const Json& object, const char* key, long long low, long long high, Int& out) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return false;
  // Unsigned values above the signed range would wrap in get<long long>.
  if (it->is_number_unsigned() && it->get<unsigned long long>() > static_cast<unsigned long long>(high)) return false;
  const long long value = it->get<long long>();
  if (value < low || value > high) return false;
  out = static_cast<Int>(value);
  return true;
}

std::optional<ScheduledReminder> ReadEntry(const Json& item) {
  if (!item.is_object()) return std::nullopt;
  ScheduledReminder entry;
  std::string delivery;
  // The largest int is excluded as an id because nextId must be greater than every id and is an
  // int itself.
  if (!ReadInt(item, "id", 1, std::numeric_limits<int>::max() - 1, entry.id) ||
      !ReadText(item, "type", entry.type) || !ReadText(item, "title", entry.title) ||
      !ReadText(item, "body", entry.body) || !ReadText(item, "channel", entry.channel) ||
      !ReadText(item, "delivery", delivery) ||
      !ReadInt(item, "shownAs", 0, std::numeric_limits<std::uint32_t>::max(), entry.shownAs)) {
    return std::nullopt;
  }
  const auto when = ParseLocalTime(delivery);
  if (!when) return std::nullopt;
  entry.delivery = *when;
  return entry;
}

}  // namespace

std::optional<ReminderSchedule> ReminderSchedule::Parse(std::string_view text) {
  if (text.size() > kMaxFileBytes || !WithinDepth(text, kMaxDepth)) return std::nullopt;
  // With exceptions turned off, malformed text gives a discarded value, which the object test
  // below refuses.
  const Json document = Json::parse(text.begin(), text.end(), nullptr, false);
  if (!document.is_object()) return std::nullopt;
  const auto format = document.find("format");
  const auto version = document.find("version");
  if (format == document.end() || *format != kFormat || version == document.end() || *version != kVersion) {
    return std::nullopt;
  }
  ReminderSchedule schedule;
  if (!ReadInt(document, "nextId", 1, std::numeric_limits<int>::max(), schedule.nextId)) return std::nullopt;
  const auto entries = document.find("entries");
  if (entries == document.end() || !entries->is_array() || entries->size() > kMaxEntries) return std::nullopt;
  std::set<int> ids;
  for (const Json& item : *entries) {
    auto entry = ReadEntry(item);
    // Ids are unique, and below the counter so a new one never takes an old one's place.
    if (!entry || !ids.insert(entry->id).second || entry->id >= schedule.nextId) return std::nullopt;
    schedule.entries.push_back(std::move(*entry));
  }
  return schedule;
}

std::string ReminderSchedule::Serialize() const {
  Json list = Json::array();
  for (const auto& e : entries) {
    list.push_back({{"id", e.id},
                    {"type", e.type},
                    {"title", e.title},
                    {"body", e.body},
                    {"channel", e.channel},
                    {"delivery", FormatLocalTime(e.delivery)},
                    {"shownAs", e.shownAs}});
  }
  const Json document = {{"format", kFormat}, {"version", kVersion}, {"nextId", nextId}, {"entries", list}};
  // Never write what the reader would refuse: that would lose the whole schedule at the next read.
  std::string text = document.dump();
  // Put's limits alone don't ensure this: 64 entries with four texts of 1024 bytes come to 262144
  // bytes, four times the file limit.
  if (text.size() > kMaxFileBytes) throw std::runtime_error("the notification schedule is full");
  return text;
}

int ReminderSchedule::TakeId() {
  // Stopping here keeps the increment from overflowing and the largest int from being handed out.
  if (nextId == std::numeric_limits<int>::max()) throw std::runtime_error("the notification ids are used up");
  return nextId++;
}

// The pointer leads into the entries vector, so adding or removing entries can invalidate it.
ScheduledReminder* ReminderSchedule::Find(int id) {
  const auto it = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e.id == id; });
  return it == entries.end() ? nullptr : &*it;
}

// Every check runs before anything changes, so a throw leaves the schedule as it was.
void ReminderSchedule::Put(ScheduledReminder entry) {
  for (const std::string* text : {&entry.type, &entry.title, &entry.body, &entry.channel}) {
    if (text->size() > kMaxTextBytes) throw std::runtime_error("a notification text is too long to schedule");
  }
  if (entry.id <= 0 || entry.id == std::numeric_limits<int>::max()) throw std::runtime_error("not a notification id");
  // Replacing comes before the count check, so an entry can still be updated when the schedule is
  // full.
  if (ScheduledReminder* existing = Find(entry.id)) {
    *existing = std::move(entry);
    return;
  }
  if (entries.size() >= kMaxEntries) throw std::runtime_error("too many notifications scheduled");
  // An id chosen by the caller moves the counter past it: id 10 with nextId 4 makes nextId 11.
  if (entry.id >= nextId) nextId = entry.id + 1;
  entries.push_back(std::move(entry));
}

// The counter isn't lowered, so TakeId doesn't hand out a removed id again.
bool ReminderSchedule::Remove(int id) {
  return std::erase_if(entries, [id](const auto& e) { return e.id == id; }) > 0;
}

}  // namespace services::notifications
