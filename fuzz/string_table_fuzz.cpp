// The string-table reader, and the placeholder and splitter rules that run on its texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Random.h"
#include "platform/TextFormat.h"
#include "services/localization/HindiCorrector.h"
#include "services/localization/LocalizationBase.h"
#include "services/localization/StringTable.h"
#include "services/localization/TextCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto table = services::localization::StringTable::Parse(input, error);
  if (!table) return 0;
  services::localization::HindiCorrector::Options options;
  options.swapShortI = true;
  const services::localization::HindiCorrector corrector(options);
  for (const auto& [tag, text] : table->Entries()) {
    platform::FormatPlaceholders(text, {"1", "22", "333"});
    corrector.Correct(text);
    services::localization::ToUpper(text);
    services::localization::ToLower(text);
    // The text as an element's default, then as a text written by code.
    services::localization::LocalizationBase base;
    base.txtTag = tag;
    base.formattedValues.resize(2);
    base.RecordDefaults(text);
    base.ReadFormatValues(text + " 12 " + tag);
    // The text as the template of a code-written text, filled and not.
    services::localization::LocalizationBase::MatchTemplate(text, platform::FormatPlaceholders(text, {"7", tag}));
    services::localization::LocalizationBase::MatchTemplate(text, tag);
    services::localization::LocalizationBase::MatchTemplate(tag, text);
  }
  return 0;
}
