#pragma once

#include <string>
#include <vector>

#include "platform/ISpeech.h"

namespace test_support {

// What the game said, at the seam where the desktop's speech would take it.
class RecordingSpeech : public platform::ISpeech {
 public:
  struct Said {
    std::string text;
    std::string language;
  };
  void Say(const std::string& text, const std::string& language) override { said.push_back({text, language}); }
  void Silence() override { ++silenced; }

  // The texts said from the index `from` on.
  std::vector<std::string> Texts(std::size_t from = 0) const {
    std::vector<std::string> texts;
    for (std::size_t i = from; i < said.size(); ++i) texts.push_back(said[i].text);
    return texts;
  }
  std::vector<std::string> Languages() const {
    std::vector<std::string> languages;
    for (const auto& s : said) languages.push_back(s.language);
    return languages;
  }
  std::string Last() const { return said.empty() ? "<nothing>" : said.back().text; }

  std::vector<Said> said;
  int silenced = 0;
};

}  // namespace test_support
