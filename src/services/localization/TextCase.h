#pragma once

#include <string>
#include <string_view>

namespace services::localization {

// Upper- and lower-case for the scripts the game's languages use: Latin (with the Latin-1 and
// Latin Extended-A letters) and Cyrillic. Other characters, and malformed bytes, pass unchanged.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace services::localization
