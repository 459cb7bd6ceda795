/*
 * Parses the command line and takes the first outcome that applies: exit status 2 for an error,
 * then help, version, a stored notification, and otherwise the game.
 */
#include <iostream>
#include <string>
#include <vector>

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "app/game/Application.h"
#include "app/game/Options.h"
#include "platform/HeapRelease.h"

int main(int argc, char** argv) {
  // With SDL_MAIN_HANDLED, SDL doesn't supply its own main, so it must be told this before it is
  // initialised.
  SDL_SetMainReady();
  platform::MapLargeBlocksApart();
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
  if (options.showNotification) return app::Application::ShowStoredNotification(options);
  return app::Application::Run(options);
}
