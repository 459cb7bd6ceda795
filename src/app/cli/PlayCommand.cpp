#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CliCommand.h"
#include "backends/headless/HeadlessHost.h"
#include "control/LevelManager.h"
#include "game/GameApp.h"
#include "game/driver/GameDriver.h"
#include "platform/PrefStore.h"
#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/SqlitePrefStore.h"
#include "platform/world/World.h"
#include "solver/Move.h"
#include "storage/PlayerPrefAPI.h"

namespace cli {
namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
constexpr int kMaxDeal = control::LevelManager::MAX_SEED;

struct PlayArgs {
  int deal = 0;
  std::optional<std::string> script;
  std::optional<std::string> dataDir;
};

bool ParsePlayArgs(const std::vector<std::string>& args, PlayArgs& parsed) {
  bool haveDeal = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if ((args[i] == "--script" || args[i] == "--data-dir") && i + 1 < args.size()) {
      (args[i] == "--script" ? parsed.script : parsed.dataDir) = args[i + 1];
      ++i;
    } else if (!haveDeal && ParseInt(args[i], parsed.deal) && parsed.deal >= 0) {
      haveDeal = true;
    } else {
      return false;
    }
  }
  return haveDeal;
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

std::string Trim(const std::string& line) {
  const auto begin = line.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  const auto end = line.find_last_not_of(" \t\r");
  return line.substr(begin, end - begin + 1);
}

// "new easy|medium|hard|daily|numbered N": the play menu's routes to a new deal.
bool RunNew(game::GameDriver& driver, std::istringstream& words, std::string& error) {
  std::string kind;
  words >> kind;
  static const std::pair<const char*, const char*> kMenuEntries[] = {
      {"easy", "Easy"}, {"medium", "Medium"}, {"hard", "Hard"}};
  for (const auto& [name, title] : kMenuEntries) {
    if (kind != name) continue;
    if (driver.ChoosePlayMenu(title)) return true;
    error = std::string("the play menu has no ") + title;
    return false;
  }
  if (kind == "daily") {
    if (driver.PlayDaily()) return true;
    error = "the daily challenge can't be played";
    return false;
  }
  if (kind == "numbered") {
    std::string number;
    words >> number;
    int deal = 0;
    if (!ParseInt(number, deal) || deal < 0 || deal > kMaxDeal) {
      error = "new numbered needs a deal number from 0 to " + std::to_string(kMaxDeal);
      return false;
    }
    if (driver.DealNumbered(deal)) return true;
    error = "the numbered deal window can't deal";
    return false;
  }
  error = "new needs easy, medium, hard, daily or numbered N";
  return false;
}

// One script line; false (with the reason) when it was refused or not understood. quit is set
// once the game has been left.
bool RunLine(game::GameDriver& driver, const std::string& line, std::string& error, bool& quit) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  if (command == "quit") {
    driver.Quit();
    quit = true;
  } else if (command == "new") {
    return RunNew(driver, words, error);
  } else if (command == "undo") {
    driver.Undo();
  } else if (command == "hint") {
    driver.Hint();
  } else if (command == "restart") {
    driver.Restart();
  } else if (command == "auto") {
    if (!driver.AutoComplete()) {
      error = "auto-complete is not shown";
      return false;
    }
  } else if (command == "wait") {
    double seconds = 0.0;
    if (!(words >> seconds) || seconds < 0.0) {
      error = "wait needs a number of seconds";
      return false;
    }
    driver.Wait(seconds);
  } else if (command == "tap") {
    std::string place;
    words >> place;
    const auto parsed = solver::Place::Parse(place);
    if (!parsed || parsed->kind == solver::PlaceKind::Foundation) {
      error = "tap needs a column or free cell";
      return false;
    }
    return driver.Tap(*parsed, &error);
  } else if (const auto move = solver::Move::Parse(line)) {
    return driver.Drag(*move, &error);
  } else {
    error = "unknown command '" + line + "'";
    return false;
  }
  return true;
}

int RunPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  PlayArgs parsed;
  if (!ParsePlayArgs(args, parsed)) {
    err << "usage: play N [--script FILE] [--data-dir DIR]\n";
    return kBadArguments;
  }
  std::ifstream scriptFile;
  if (parsed.script) {
    scriptFile.open(*parsed.script);
    if (!scriptFile) {
      err << "can't read " << *parsed.script << "\n";
      return kBadArguments;
    }
  }
  std::istream& script = parsed.script ? static_cast<std::istream&>(scriptFile) : std::cin;

  // Only errors reach stderr: the report there is about the script.
  platform::Log::SetStderrLevel(platform::LogLevel::Error);
  ScratchFolder scratch;
  const std::filesystem::path dataFolder = parsed.dataDir ? std::filesystem::path(*parsed.dataDir) : scratch.Path();
  std::error_code ec;
  std::filesystem::create_directories(dataFolder, ec);
  std::unique_ptr<platform::IPrefStore> store;
  if (parsed.dataDir) {
    store = std::make_unique<platform::SqlitePrefStore>(dataFolder / platform::SqlitePrefStore::kFileName);
  } else {
    store = std::make_unique<platform::MemoryPrefStore>();
  }
  storage::PlayerPrefAPI::UseStore(store.get());

  {
    platform::World world;
    backends::HeadlessHost host(world, kScreenWidth, kScreenHeight);
    game::GameApp app(world, {dataFolder, nullptr});
    game::GameDriver::PrepareDeal(parsed.deal);
    game::GameDriver driver(app, host);
    driver.Settle();

    std::string line;
    bool quit = false;
    for (int number = 1; !quit && std::getline(script, line); ++number) {
      line = Trim(line);
      if (line.empty() || line[0] == '#') continue;
      std::string error;
      if (!RunLine(driver, line, error, quit)) err << "line " << number << ": " << error << "\n";
    }
    out << driver.Report();
  }
  storage::PlayerPrefAPI::UseStore(nullptr);
  return 0;
}

const CliCommandRegistrar kPlay({
    "play",
    "play N [--script FILE] [--data-dir DIR]",
    "play deal N in the headless game: one command per line from FILE or standard input "
    "(SRC DST COUNT, tap SRC, undo, hint, auto, wait SECONDS, restart, new easy|medium|hard|daily|numbered N, "
    "quit), then print the table, the counters, the deal in play, whether auto-complete is offered and the "
    "games played and won of the deal's difficulty",
    RunPlay,
});

}  // namespace
}  // namespace cli
