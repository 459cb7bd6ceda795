#include "control/GameHistory.h"

#include <string>

#include "platform/Log.h"

namespace control {
namespace {
constexpr const char* kTag = "History";
}

void GameHistory::Append(const GameRecord& record) { store_.AppendHistory(GameRecord::kVersion, record.ToJson(), kKeep); }

std::vector<GameRecord> GameHistory::Load() {
  std::vector<GameRecord> games;
  for (const auto& row : store_.History()) {
    std::string error;
    std::optional<GameRecord> record;
    // A newer game's rows are its own: left in the store, unread.
    if (row.version > GameRecord::kVersion) continue;
    // An older version's rows read as they were written.
    record = GameRecord::FromJson(row.record, error, row.version);
    if (record) {
      games.push_back(std::move(*record));
      continue;
    }
    platform::Log::Error(kTag, "game " + std::to_string(row.id) + " set aside: " + error);
    store_.SetAsideHistory(row.id, error);
  }
  return games;
}

}  // namespace control
