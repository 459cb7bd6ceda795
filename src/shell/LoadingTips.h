#pragma once

#include <string>
#include <vector>

#include "services/localization/TaggedText.h"

namespace shell {

// The tips the loading screen (and the come-back reminders) show, in English and by their tags
// in the string tables ("txtTip1", ...).
class LoadingTips {
 public:
  static const std::vector<std::string>& English();
  static const std::vector<services::localization::TaggedText>& Tagged();
};

}  // namespace shell
