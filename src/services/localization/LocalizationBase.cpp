/*
 * Localizes the text of one element and recognises texts that game code writes into it.
 * RecordDefaults comes first: it stores the default text of each tag and cuts the splitters that
 * OnCodeSetText needs to find a tag and its values again. LocalizeCodeText instead matches a text
 * against the whole templates of the additional tags. Both paths end in DoLocalize, which looks up
 * the tag, applies case and values, and keeps the result in lastText so that the same text coming
 * back isn't treated as new.
 */
#include "services/localization/LocalizationBase.h"

#include <algorithm>

#include "platform/Random.h"
#include "platform/TextFormat.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/TextCase.h"

namespace services::localization {
namespace {

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// An empty part is found in every text, so callers must rule it out first.
bool ContainsIgnoringCase(const std::string& text, const std::string& part) {
  return ToLower(text).find(ToLower(part)) != std::string::npos;
}

}  // namespace

std::vector<std::string> LocalizationBase::GetTags() const {
  std::vector<std::string> tags;
  if (!txtTag.empty()) tags.push_back(txtTag);
  tags.insert(tags.end(), randomTxtTags.begin(), randomTxtTags.end());
  for (const auto& t : additionalTags) tags.push_back(t.tag);
  return tags;
}

std::string* LocalizationBase::FindDefault(const std::string& tag) {
  const auto it = std::find_if(defaults_.begin(), defaults_.end(), [&](const auto& d) { return d.first == tag; });
  return it == defaults_.end() ? nullptr : &it->second;
}

const std::string* LocalizationBase::FindDefault(const std::string& tag) const {
  return const_cast<LocalizationBase*>(this)->FindDefault(tag);
}

std::string LocalizationBase::GetDefaultText(const std::string& tag, const std::string& currentText) const {
  const std::string* text = FindDefault(tag);
  return text ? *text : currentText;
}

// Cuts {...} groups from the left and takes each one off the caller's budget: "Level {0} of {1}"
// with a budget of 3 becomes "Level  of " and leaves 1. An opening brace without a closing one
// ends the search.
std::string LocalizationBase::Strip(std::string text, int& budget) const {
  while (budget > 0) {
    const auto open = text.find('{');
    if (open == std::string::npos) break;
    const auto close = text.find('}', open);
    if (close == std::string::npos) break;
    text.erase(open, close - open + 1);
    --budget;
  }
  return text;
}

void LocalizationBase::RecordDefaults(const std::string& currentText) {
  // The first text recorded for a tag stays; later calls add only tags not yet known.
  if (!txtTag.empty() && !FindDefault(txtTag)) defaults_.emplace_back(txtTag, currentText);
  for (const auto& t : additionalTags) {
    if (!FindDefault(t.tag)) defaults_.emplace_back(t.tag, t.defaultText);
  }
  if (splittersReady_) return;
  // Each default text without its placeholders splits a written text into its values.
  int budget = kMaxPlaceholdersCut;
  for (auto& [tag, text] : defaults_) {
    // Replaces the stored default too, so OnCodeSetText compares with the text without
    // placeholders and GetDefaultText returns that form.
    text = Strip(text, budget);
    // An empty splitter would match without advancing and keep the loop in ReadFormatValues from
    // ending.
    if (!text.empty()) formatSplitters.push_back(text);
  }
  splittersReady_ = true;
}

void LocalizationBase::ReadFormatValues(const std::string& text) {
  if (formatValuesSetManually || formattedValues.empty()) return;
  std::vector<std::string> pieces{text};
  // Each splitter cuts the pieces left by the one before. With "Score: " and " pts", the text
  // "Score: 120 pts" leaves "120" between two empty pieces, and "120" goes to slot 0.
  for (const auto& splitter : formatSplitters) {
    std::vector<std::string> next;
    for (const auto& piece : pieces) {
      std::size_t start = 0;
      for (auto at = piece.find(splitter); at != std::string::npos; at = piece.find(splitter, start)) {
        next.push_back(piece.substr(start, at - start));
        start = at + splitter.size();
      }
      next.push_back(piece.substr(start));
    }
    pieces = std::move(next);
  }
  std::size_t slot = 0;
  for (const auto& piece : pieces) {
    const std::string value = Trim(piece);
    if (value.empty()) continue;
    // The slot count is fixed by the current values: surplus pieces are dropped, and slots without
    // a piece keep their old value.
    if (slot == formattedValues.size()) break;
    formattedValues[slot++] = value;
  }
}

void LocalizationBase::SetFormatValues(std::vector<std::string> values) {
  formattedValues = std::move(values);
  // From here on ReadFormatValues leaves the values alone.
  formatValuesSetManually = true;
}

std::string LocalizationBase::FormatWithValues(const std::string& text) const {
  return formattedValues.empty() ? text : platform::FormatPlaceholders(text, formattedValues);
}

std::optional<std::string> LocalizationBase::DoLocalize(const LocalizationManager& manager, platform::Random& random) {
  // No value means the element's text is to be left as it is.
  if (txtTag == SKIP_TRANSLATION) return std::nullopt;
  const std::string& tag =
      randomTxtTags.empty() ? txtTag : randomTxtTags[static_cast<std::size_t>(random.Range(0, static_cast<int>(randomTxtTags.size())))];
  // A tag without a text gives an empty string, to which the punctuation is still added.
  std::string text = manager.GetTextWithTag(tag).value_or(std::string());
  if (manager.currentLanaguage) text = manager.CorrectForLanguage(text, manager.currentLanaguage->languageCode);
  text += punctuation;
  if (forceUppercase) text = ToUpper(text);
  else if (forceLowercase) text = ToLower(text);
  // Values go in after the case change, so a name such as "Bob" keeps its own case inside an
  // uppercase text.
  text = FormatWithValues(text);
  lastText = text;
  return text;
}

std::optional<std::string> LocalizationBase::OnCodeSetText(const std::string& text, bool active,
                                                           const LocalizationManager& manager, platform::Random& random) {
  // This is the text already shown, often our own result being set; localizing it again could
  // loop.
  if (text == lastText) return std::nullopt;
  // Before anything has been shown, a written text is ignored unless the element asks otherwise.
  if (lastText.empty() && !alwaysLocalizeOnSet) return std::nullopt;
  if (txtTag == SKIP_TRANSLATION) {
    lastText = text;
    return std::nullopt;
  }
  std::optional<std::string> matched;
  // The first default found inside the text wins, so the order of recording decides when one
  // default contains another.
  for (const auto& [tag, defaultText] : defaults_) {
    if (!defaultText.empty() && ContainsIgnoringCase(text, defaultText)) {
      matched = tag;
      break;
    }
  }
  if (matched) {
    txtTag = *matched;
  } else if (active && !lastText.empty() && formattedValues.empty()) {
    // A text the element has no tag for: shown as the code wrote it, from now on.
    txtTag = SKIP_TRANSLATION;
    lastText = text;
    return std::nullopt;
  }
  ReadFormatValues(text);
  return DoLocalize(manager, random);
}

// Returns the values by placeholder number, or nothing when the text doesn't fit. "Level {0} of
// {1}" has the literals "Level ", " of " and "", so "Level 3 of 12" gives "3" and "12".
std::optional<std::vector<std::string>> LocalizationBase::MatchTemplate(const std::string& templ, const std::string& text) {
  std::vector<std::string> literals{std::string()};
  std::vector<std::size_t> slots;
  for (std::size_t at = 0; at < templ.size();) {
    const auto open = templ.find('{', at);
    const auto close = open == std::string::npos ? std::string::npos : templ.find('}', open);
    const std::string inside = close == std::string::npos ? std::string() : templ.substr(open + 1, close - open - 1);
    // Only one or two digits in braces make a slot, which also bounds the number read below to 99.
    // Any other brace is literal text, and the scan goes on right after it.
    if (inside.empty() || inside.size() > 2 || inside.find_first_not_of("0123456789") != std::string::npos) {
      const auto end = open == std::string::npos ? templ.size() : open + 1;
      literals.back() += templ.substr(at, end - at);
      at = end;
      continue;
    }
    literals.back() += templ.substr(at, open - at);
    slots.push_back(static_cast<std::size_t>(std::stoi(inside)));
    literals.emplace_back();
    at = close + 1;
  }
  if (slots.empty()) return text == templ ? std::optional<std::vector<std::string>>(std::vector<std::string>{}) : std::nullopt;
  if (!text.starts_with(literals.front()) || !text.ends_with(literals.back()) ||
      text.size() < literals.front().size() + literals.back().size()) {
    return std::nullopt;
  }
  // Sized by the highest number, so a template with only {1} returns an empty value 0.
  std::vector<std::string> values(*std::max_element(slots.begin(), slots.end()) + 1);
  std::size_t from = literals.front().size();
  const std::size_t end = text.size() - literals.back().size();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const bool last = i + 1 == slots.size();
    const auto at = last ? end : text.find(literals[i + 1], from);
    // An empty value is no match, which also rules out templates with two slots side by side.
    if (at == std::string::npos || at > end || at == from) return std::nullopt;
    values[slots[i]] = text.substr(from, at - from);
    from = at + (last ? 0 : literals[i + 1].size());
  }
  return values;
}

std::string LocalizationBase::LocalizeCodeText(const std::string& text, const LocalizationManager& manager,
                                               platform::Random& random) {
  lastText = text;
  if (text.empty()) return text;
  // Padding the code puts around a text ("New Game ") is not part of it, and stays around the
  // translation.
  const std::string core = Trim(text);
  const std::size_t start = text.find(core);
  // The exact text is tried against all tags before the trimmed one, so a default with padding of
  // its own is matched whole. "New Game " fits the default "New Game" on the second pass and gets
  // its space back.
  for (const bool padded : {false, true}) {
    const std::string& candidate = padded ? core : text;
    for (const auto& t : additionalTags) {
      if (auto values = MatchTemplate(t.defaultText, candidate)) {
        txtTag = t.tag;
        formattedValues = std::move(*values);
        const std::string shown = DoLocalize(manager, random).value_or(candidate);
        return padded ? text.substr(0, start) + shown + text.substr(start + core.size()) : shown;
      }
    }
  }
  // No template fits: the text is shown as written, and lastText already holds it.
  return text;
}

}  // namespace services::localization
