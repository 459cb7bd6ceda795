#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "app/game/FeltTable.h"
#include "app/game/Options.h"
#include "backends/sdl/SystemLeakScope.h"
#include "backends/sdl/WindowHost.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/world/Clock.h"
#include "platform/world/World.h"

int main(int argc, char** argv) {
  SDL_SetMainReady();
  const auto parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "freecell: " << parsed.error << " (try --help)\n";
    return 2;
  }
  const app::Options& options = parsed.options;
  if (options.help) {
    std::cout << app::Usage();
    return 0;
  }
  if (options.version) {
    std::cout << "freecell " << FREECELL_VERSION << "\n";
    return 0;
  }
  // The data folder is found through this variable by everything that stores files.
  if (options.dataDir) setenv("FREECELL_DATA_DIR", options.dataDir->c_str(), 1);
  try {
    platform::Log::OpenFile(platform::DataFolder::ForProcess(options.dataDir).File("freecell.log").string());
  } catch (const std::exception& e) {
    platform::Log::Warning("App", std::string("no log file: ") + e.what());
  }

  platform::World world(std::make_unique<platform::RealClock>());
  if (options.phone) world.SetOrientation(platform::Orientation::Portrait);

  std::string error;
  auto host = backends::WindowHost::Open(backends::WindowConfig{}, error);
  if (!host) {
    std::cerr << "freecell: no display available (" << error << ")\n";
    return 1;
  }
  host->GetRenderer().SetClearColor(platform::Color::FromHex(0x1b5434));
  app::FeltTable::Build(world);
  platform::Log::Info("App", "window open");
  host->Run(world);
  host.reset();
  backends::SystemLeakScope systemLibraries;
  SDL_Quit();
  return 0;
}
