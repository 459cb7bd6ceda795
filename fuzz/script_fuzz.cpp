// A play script for freecell-cli play: read line by line within bounds, each line parsed.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/driver/ScriptLine.h"
#include "game/driver/ScriptReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A pipe holds 64 KiB; longer inputs are not worth the wait.
  if (size > 60000) return 0;
  int fds[2];
  if (pipe(fds) != 0) return 0;
  if (write(fds[1], data, size) != static_cast<ssize_t>(size)) std::abort();
  close(fds[1]);
  game::ScriptReader reader(fds[0]);
  while (const auto line = reader.Next()) {
    if (line->text.size() > game::ScriptReader::kMaxLine) std::abort();
    std::string error;
    if (!game::ScriptLine::Parse(line->text, error) && error.empty()) std::abort();
    for (const char c : game::ScriptLine::Escaped(line->text)) {
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) std::abort();
    }
  }
  close(fds[0]);
  return 0;
}
