// Positions and games as text for StageManager: copying the table or the game to the clipboard,
// and opening what is pasted or dropped on the window.
#include <string>

#include "control/LevelManager.h"
#include "control/PastedText.h"
#include "control/solve/TablePosition.h"
#include "control/stage/IStageHUD.h"
#include "control/stage/IStageTable.h"
#include "control/stage/StageManager.h"
#include "engine/ITableView.h"
#include "platform/DataFile.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/world/World.h"
#include "solver/PositionText.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "table/DataCardResume.h"

namespace control {
namespace {
constexpr const char* kTag = "StageManager";
}

void StageManager::Copy(const std::string& text, StageMessage done) {
  const bool copied = GetWorld() && GetWorld()->Clipboard().SetText(text);
  if (hud) hud->ShowMessage(copied ? done : StageMessage::ClipboardRefused);
}

void StageManager::CopyPosition() {
  const auto now = TablePosition::Read(*links_.piles);
  // While cards move the table is between two positions.
  if (!now || !TableIsStill()) {
    if (hud) hud->ShowMessage(StageMessage::NotReadyToCopy);
    return;
  }
  Copy(solver::WritePosition(now->Position(), now->FreeCells()), StageMessage::PositionCopied);
}

void StageManager::CopyGame() {
  const auto game = TableIsStill() ? GameInPlay() : std::nullopt;
  if (!game) {
    if (hud) hud->ShowMessage(StageMessage::NotReadyToCopy);
    return;
  }
  Copy(PastedText::WriteGame(*game), StageMessage::GameCopied);
}

std::optional<solver::TextGame> StageManager::GameInPlay() const {
  solver::TextGame game;
  if (pastedInPlay_) {
    game.start = *pastedInPlay_;
  } else if (dealInPlay_) {
    game.deal = *dealInPlay_;
    game.start = {solver::Position::FromDealNumber(*dealInPlay_), settings_.cardSlot};
  } else {
    return std::nullopt;
  }
  auto table = TablePosition::OnPilesOf(*links_.piles, game.start.position, game.start.freeCells);
  if (!table) return std::nullopt;
  for (const table::DataCardResume& record : links_.table->RecordedMoves()) {
    const auto move = table->MoveOf(record.id, record.bestPlaceId);
    if (!move) {
      platform::Log::Error(kTag, "the game's move " + std::to_string(game.moves.size() + 1) + " can't be told in text");
      return std::nullopt;
    }
    table->Play(*move);
    game.moves.push_back(*move);
  }
  return game;
}

void StageManager::Paste() {
  const std::optional<std::string> text = GetWorld() ? GetWorld()->Clipboard().Text() : std::nullopt;
  if (!text) {
    if (hud) hud->ShowMessage(StageMessage::NothingToPaste);
    return;
  }
  std::string error;
  if (!OpenText(*text, error) && hud) hud->ShowMessage(StageMessage::TextRefused, error);
}

void StageManager::OpenDroppedFile(const std::string& path) {
  const platform::DataFile::Text file = platform::DataFile::Read(path, PastedText::kMaxBytes);
  std::string error;
  if (!file.IsRead()) {
    error = file.IsRefused() ? file.refusal : "there is no file " + path;
  } else if (OpenText(file.text, error)) {
    return;
  }
  platform::Log::Warning(kTag, "dropped file refused: " + error);
  if (hud) hud->ShowMessage(StageMessage::FileRefused, error);
}

bool StageManager::OpenText(std::string_view text, std::string& error) {
  // A window over the table is about the game on it; the new one waits until it is closed.
  if (hud && hud->CoversTable()) {
    error = "close the window over the table first";
    return false;
  }
  const std::optional<solver::TextGame> game = PastedText::Read(text, error);
  if (!game) return false;
  if (game->start.freeCells != settings_.cardSlot) {
    error = "it is played with " + std::to_string(game->start.freeCells) + " free cells and the table has " +
            std::to_string(settings_.cardSlot) + " (the settings choose them)";
    return false;
  }
  // A deal's start is that numbered deal, as if its number were typed.
  if (game->deal && game->moves.empty() && *game->deal >= 0 && *game->deal <= LevelManager::MAX_SEED) {
    settings_.customSeed = *game->deal;
    NumberedNewGame();
    return true;
  }
  // The moves as the table records them, found before anything changes.
  auto table = TablePosition::OnPilesOf(*links_.piles, game->start.position, game->start.freeCells);
  if (!table) {
    error = "the table is not ready for it yet";
    return false;
  }
  std::vector<table::DataCardResume> records;
  for (const solver::Move& move : game->moves) {
    const int beneath = table->Beneath(move);
    const auto step = table->Play(move);
    if (!step) {
      error = "move " + std::to_string(records.size() + 1) + " does not fit the table";
      return false;
    }
    records.push_back({step->idFrom, step->idTo, beneath});
  }
  settings_.isCalendarGame = false;
  settings_.isNumberedGame = false;
  // Ends the game in play as another deal would; the new one is set up at the end of the frame,
  // from what is stored now, and its moves are replayed as a resumed game's.
  GeneralNewGame();
  storage::PlayerPrefAPI::Store().Atomically([&] {
    storage::PlayerPrefAPI::SavePastedGame(solver::WritePosition(game->start.position, game->start.freeCells));
    storage::PlayerPrefAPI::ClaimCounters(kPastedCounters);
    storage::PlayerPrefAPI::SaveDataResume(table::DataCardResume::ToText(records));
    storage::PlayerPrefAPI::SaveMove(static_cast<int>(records.size()));
  });
  return true;
}

}  // namespace control
