/*
 * Holds the loading tips and pairs each with its string-table tag by position, building each list
 * on first use and keeping it for the rest of the run.
 */
#include "shell/LoadingTips.h"

namespace shell {

// The order fixes the tags: the first tip is txtTip1, the ninth txtTip9. Inserting one in the
// middle shifts the tag of each tip after it.
const std::vector<std::string>& LoadingTips::English() {
  static const std::vector<std::string> tips{"Start with the Aces!",
                                             "Use the free cells to your advantage!",
                                             "Free the column first!",
                                             "You can undo a move!",
                                             "Be Patient!",
                                             "Make safe moves first!",
                                             "You are the solitaire king!",
                                             " Clear out tableau columns if possible",
                                             "Have a great day!"};
  return tips;
}

const std::vector<services::localization::TaggedText>& LoadingTips::Tagged() {
  static const std::vector<std::string> tags = [] {
    std::vector<std::string> made;
    for (std::size_t i = 0; i < English().size(); ++i) made.push_back("txtTip" + std::to_string(i + 1));
    return made;
  }();
  // Must follow tags, which it indexes. The c_str pointers refer to static vectors that do not
  // change once built.
  static const std::vector<services::localization::TaggedText> tagged = [] {
    std::vector<services::localization::TaggedText> made;
    for (std::size_t i = 0; i < English().size(); ++i) made.push_back({tags[i].c_str(), English()[i].c_str()});
    return made;
  }();
  return tagged;
}

}  // namespace shell
