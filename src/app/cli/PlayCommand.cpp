#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoardFile.h"
#include "CliCommand.h"
#include "backends/headless/HeadlessHost.h"
#include "game/GameApp.h"
#include "game/GameStartup.h"
#include "game/driver/GameDriver.h"
#include "game/driver/ScriptLine.h"
#include "game/driver/ScriptReader.h"
#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PrefStore.h"
#include "platform/world/World.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"

namespace cli {
namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
constexpr const char* kUsage = "usage: play N|--resume|--board FILE [--script FILE] [--data-dir DIR]";

// Exit statuses of play besides 0 and kBadArguments.
constexpr int kNoSavedGame = 1;
constexpr int kDataFolderUnusable = 3;
constexpr int kScriptUnreadable = 4;
constexpr int kWindowInTheWay = 5;

struct PlayArgs {
  int deal = 0;
  bool resume = false;
  std::optional<std::string> script;
  std::optional<std::string> dataDir;
  std::optional<std::string> board;
};

// An option's value; an empty one, or one that looks like an option, is a forgotten value.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::optional<std::string>& value) {
  if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1][0] == '-') return false;
  value = args[++i];
  return true;
}

bool ParsePlayArgs(const std::vector<std::string>& args, PlayArgs& parsed) {
  bool haveDeal = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--script") {
      if (!TakeValue(args, i, parsed.script)) return false;
    } else if (args[i] == "--data-dir") {
      if (!TakeValue(args, i, parsed.dataDir)) return false;
    } else if (args[i] == "--board") {
      if (parsed.board || i + 1 >= args.size() || args[i + 1].empty()) return false;
      parsed.board = args[++i];
    } else if (args[i] == "--resume" && !parsed.resume) {
      parsed.resume = true;
    } else if (!haveDeal && ParseInt(args[i], parsed.deal)) {
      haveDeal = true;
    } else {
      return false;
    }
  }
  // A resume plays the game saved in a data folder, so it needs one and no deal; a board brings its deal.
  if (parsed.resume) return !haveDeal && !parsed.board && parsed.dataDir.has_value();
  return haveDeal != parsed.board.has_value();
}

// A temporary data folder that goes away with the command, so a play never touches the player's
// own data.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "freecell-play-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The script's file descriptor, closed with it; standard input when there is no file.
class ScriptInput {
 public:
  // Opens the file; false with the reason when it can't be read as a script.
  bool Open(const std::optional<std::string>& path, std::string& error) {
    if (!path) return true;
    fd_ = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd_ < 0 || fstat(fd_, &info) != 0) {
      error = "can't read " + *path + ": " + std::strerror(errno);
      return false;
    }
    if (S_ISDIR(info.st_mode)) {
      error = "can't read " + *path + ": it is a folder";
      return false;
    }
    return true;
  }
  ~ScriptInput() {
    if (fd_ > STDIN_FILENO) ::close(fd_);
  }
  int Fd() const { return fd_; }

 private:
  int fd_ = STDIN_FILENO;
};

// "new easy|medium|hard|daily|numbered N": the play menu's routes to a new deal.
bool RunNew(game::GameDriver& driver, const game::ScriptLine& line, std::string& error) {
  static const std::pair<const char*, const char*> kMenuEntries[] = {
      {"easy", "Easy"}, {"medium", "Medium"}, {"hard", "Hard"}};
  for (const auto& [name, title] : kMenuEntries) {
    if (line.route != name) continue;
    if (driver.ChoosePlayMenu(title)) return true;
    error = std::string("the play menu has no ") + title;
    return false;
  }
  if (line.route == "daily") {
    if (driver.PlayDaily()) return true;
    error = "the daily challenge can't be played";
    return false;
  }
  if (driver.DealNumbered(line.deal)) return true;
  error = "the numbered deal window can't deal";
  return false;
}

// One script command; false (with the reason) when it was refused. quit is set once the game has
// been left.
bool RunLine(game::GameDriver& driver, const game::ScriptLine& line, std::string& error, bool& quit) {
  using Kind = game::ScriptLine::Kind;
  switch (line.kind) {
    case Kind::Quit:
      driver.Quit();
      quit = true;
      return true;
    case Kind::New: return RunNew(driver, line, error);
    case Kind::Undo: driver.Undo(); return true;
    case Kind::Redo: driver.Redo(); return true;
    case Kind::Rewind: driver.Rewind(); return true;
    case Kind::Hint: driver.Hint(); return true;
    case Kind::Restart: driver.Restart(); return true;
    case Kind::Wait:
      // Seconds at the table are time enough for the check of the table in progress to answer.
      driver.Wait(line.seconds);
      driver.LetCheckAnswer();
      return true;
    case Kind::Tap: return driver.Tap(line.place, &error, line.tapCount);
    case Kind::Move: return driver.Drag(line.move, &error);
    case Kind::Solve: return driver.SolveFromHere(&error);
    case Kind::Keys: driver.Keys(line.keys); return true;
    case Kind::Auto:
      if (driver.AutoComplete()) return true;
      error = "auto-complete is not shown";
      return false;
  }
  return false;
}

// The lines that play the cards by pointer or keys: a window over the table would take their
// input (and might press its buttons), so they are refused while one is open.
bool PlaysTheTable(game::ScriptLine::Kind kind) {
  using Kind = game::ScriptLine::Kind;
  return kind == Kind::Move || kind == Kind::Tap || kind == Kind::Keys;
}

struct ScriptOutcome {
  bool readWhole = true;
  // A line was refused for a window over the table, not by the rules.
  bool blocked = false;
};

// Plays the script, reporting each refused line.
ScriptOutcome PlayScript(game::GameDriver& driver, int fd, std::ostream& err) {
  game::ScriptReader reader(fd);
  ScriptOutcome outcome;
  bool quit = false;
  while (!quit) {
    const auto line = reader.Next();
    if (!line) break;
    std::string error;
    if (line->tooLong) {
      error = "longer than " + std::to_string(game::ScriptReader::kMaxLine) + " bytes";
    } else if (const auto command = game::ScriptLine::Parse(line->text, error)) {
      const std::string window = PlaysTheTable(command->kind) ? driver.WindowOverTable() : std::string();
      if (!window.empty()) {
        error = "refused: the window " + window + " is open over the table";
        outcome.blocked = true;
      } else if (RunLine(driver, *command, error, quit)) {
        continue;
      }
    }
    err << "line " << line->number << ": " << error << "\n";
  }
  if (reader.Failed()) {
    err << "freecell-cli play: can't read the script: " << reader.Error() << "\n";
    outcome.readWhole = false;
  }
  return outcome;
}

// The headless game deals numbered deals with four free cells; a board it can't set up is refused
// before anything is played.
bool PlayableBoard(const solver::TextGame& board, std::ostream& err) {
  if (!board.deal) {
    err << "freecell-cli play: --board plays a numbered deal's game (Deal: N, then its moves); a position of its "
           "own can only be solved (solve --board)\n";
    return false;
  }
  if (board.start.freeCells != solver::Position::kCells) {
    err << "freecell-cli play: --board plays games with four free cells\n";
    return false;
  }
  return true;
}

// Plays the board's moves as the player would drag them, reporting the first one the table refuses.
void PlayBoardMoves(game::GameDriver& driver, const solver::TextGame& board, std::ostream& err) {
  solver::Position position = board.start.position;
  for (std::size_t i = 0; i < board.moves.size(); ++i) {
    std::string error;
    if (!driver.Drag(board.moves[i], &error)) {
      err << "board move " << i + 1 << " (" << solver::StandardMove(position, board.moves[i], board.start.freeCells)
          << "): " << error << "\n";
      return;
    }
    position.Apply(board.moves[i]);
  }
}

// The game's own start on the data folder (lock, store, progress), as the window starts.
std::unique_ptr<game::GameStartup> StartOnFolder(const std::filesystem::path& folder, std::ostream& err) {
  std::error_code ec;
  if (!std::filesystem::exists(folder, ec) && folder.has_parent_path() &&
      !std::filesystem::is_directory(folder.parent_path(), ec)) {
    err << "freecell-cli play: the folder above " << folder.string() << " does not exist\n";
    return nullptr;
  }
  try {
    auto startup = std::make_unique<game::GameStartup>(game::GameStartup::Config{folder, std::nullopt, false});
    startup->SetNoticeSink([&err](const game::GameStartup::Notice& notice) {
      std::string text = notice.text;
      for (char& c : text) c = c == '\n' ? ' ' : c;
      err << "freecell-cli play: " << text << "\n";
    });
    return startup;
  } catch (const std::exception& e) {
    err << "freecell-cli play: " << e.what() << "\n";
    return nullptr;
  }
}

int RunPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  PlayArgs parsed;
  if (!ParsePlayArgs(args, parsed)) {
    err << kUsage << "\n";
    return kBadArguments;
  }
  std::optional<solver::TextGame> board;
  if (parsed.board) {
    board = ReadBoardFile(*parsed.board, "play", err);
    if (!board) return kBadArguments;
    if (!PlayableBoard(*board, err)) return kBadArguments;
    parsed.deal = *board->deal;
  }
  ScriptInput script;
  if (std::string error; !script.Open(parsed.script, error)) {
    err << error << "\n";
    return kBadArguments;
  }

  // Only errors reach stderr: the report there is about the script.
  platform::Log::SetStderrLevel(platform::LogLevel::Error);
  ScratchFolder scratch;
  std::unique_ptr<game::GameStartup> startup;
  platform::MemoryPrefStore memory;
  if (parsed.dataDir) {
    startup = StartOnFolder(*parsed.dataDir, err);
    if (!startup) return kDataFolderUnusable;
    if (parsed.resume && !startup->Store().HasKey(storage::PrefKeys::GameSeed)) {
      err << "freecell-cli play: no saved game in " << *parsed.dataDir << "\n";
      return kNoSavedGame;
    }
    startup->LoadProgress();
  } else {
    storage::PlayerPrefAPI::UseStore(&memory);
  }
  const std::filesystem::path dataFolder = parsed.dataDir ? std::filesystem::path(*parsed.dataDir) : scratch.Path();

  ScriptOutcome outcome;
  {
    platform::World world;
    backends::HeadlessHost host(world, kScreenWidth, kScreenHeight);
    // A program plays here: no launch a player sees, so no pop-up meant for one takes the script.
    game::GameApp app(world, {.dataFolder = dataFolder, .seenByPlayer = false});
    if (!parsed.resume) game::GameDriver::PrepareDeal(parsed.deal);
    game::GameDriver driver(app, host);
    driver.Settle();
    if (board) PlayBoardMoves(driver, *board, err);
    outcome = PlayScript(driver, script.Fd(), err);
    // The report ends with whether the table can still be won: its check answers first.
    driver.WaitForVerdict();
    out << driver.Report();
  }
  if (startup) {
    startup->Shutdown();
  } else {
    storage::PlayerPrefAPI::UseStore(nullptr);
  }
  if (!outcome.readWhole) return kScriptUnreadable;
  return outcome.blocked ? kWindowInTheWay : 0;
}

const CliCommandRegistrar kPlay({
    "play",
    "play N|--resume|--board FILE [--script FILE] [--data-dir DIR]",
    "play deal N, with --resume the game saved in DIR, or with --board the game in FILE (Deal: N and its moves in "
    "the standard notation, played first), in the headless game: one command per line from FILE "
    "or standard input (SRC DST COUNT, tap SRC, undo, redo, rewind, hint, auto, wait SECONDS, restart, "
    "new easy|medium|hard|daily|numbered N, solve, keys K..., quit), then print the table, the counters, the deal "
    "in play, whether auto-complete is offered, the games played and won of the deal's difficulty and whether the "
    "table can still be won; exit 1 no saved "
    "game to resume, 2 bad arguments, 3 the data folder can't be used, 4 the script can't be read, 5 a move, "
    "tap or keys line was refused because a window was open over the table (not by the rules)",
    RunPlay,
});

}  // namespace
}  // namespace cli
