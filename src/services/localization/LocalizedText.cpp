/*
 * Keeps one label's text, font and boldness in step with the current language. On a language
 * change the text is made anew from a stored function, from the last text the game code wrote, or
 * from the element's tag, in that order of preference. Texts from the game code pass through a
 * filter set on the label, while translated ones are written past it. News from the manager just
 * sets a flag that the next Update acts on, and an element that was hidden catches up when it is
 * shown again.
 */
#include "services/localization/LocalizedText.h"

#include "platform/Random.h"
#include "platform/TextFormat.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "services/localization/LocalizationManager.h"

namespace services::localization {

LocalizedText::LocalizedText(LocalizationBase base) : localization(std::move(base)) {}

LocalizedText* LocalizedText::Tag(platform::Text& label, const std::string& tag) {
  LocalizationBase base;
  base.txtTag = tag;
  // The text it was made with is its tag's default even if the code writes another before the
  // label is first shown.
  base.RecordDefaults(label.String());
  return label.GetNode().AddComponent<LocalizedText>(std::move(base));
}

LocalizedText* LocalizedText::FollowCodeTexts(platform::Text& label, const std::vector<TaggedText>& texts) {
  if (texts.empty()) return nullptr;
  LocalizationBase base;
  // Awake switches localization off for an empty tag, so the first text's tag stands in; the
  // look-up itself goes through the additional tags.
  base.txtTag = texts.front().tag;
  base.alwaysLocalizeOnSet = true;
  for (const auto& t : texts) base.additionalTags.push_back({t.tag, t.text, false});
  return label.GetNode().AddComponent<LocalizedText>(std::move(base));
}

LocalizedText* LocalizedText::Chosen(platform::Text& label) {
  // An element that is already there is returned as it is, with its own tag and rules.
  if (auto* existing = label.GetNode().GetComponent<LocalizedText>()) return existing;
  LocalizationBase base;
  // Nothing of what the label shows is read back as a tag.
  base.txtTag = LocalizationBase::SKIP_TRANSLATION;
  return label.GetNode().AddComponent<LocalizedText>(std::move(base));
}

// The function is kept and called again on later showings and language changes, so whatever it
// captures must live as long as it is held here.
void LocalizedText::ShowWords(std::function<std::string()> words) {
  words_ = std::move(words);
  // Awake may not have run yet, so the label is looked up here too.
  if (text_ == nullptr) text_ = dynamic_cast<platform::Text*>(GetNode().GetDrawable());
  if (text_ != nullptr && words_) Write(words_());
}

void LocalizedText::ShowTagged(const TaggedText& text, std::vector<std::string> values) {
  ShowWords([text, values = std::move(values)] {
    const std::string shown = Translate(text);
    return values.empty() ? shown : platform::FormatPlaceholders(shown, values);
  });
}

platform::Random& LocalizedText::Rng() const { return random_ ? *random_ : platform::Random::Shared(); }

void LocalizedText::Awake() {
  text_ = dynamic_cast<platform::Text*>(GetNode().GetDrawable());
  if (text_ == nullptr || localization.txtTag.empty()) {
    localization.LocalizationEnabled = false;
    return;
  }
  codeText_ = text_->String();
  // Taken before any language's font is applied; ApplyFont goes back to these values.
  defaultFont_ = text_->Font();
  defaultBold_ = text_->Bold();
  text_->SetStringFilter([this](const std::string& text) { return Filter(text); });
  Bind();
}

void LocalizedText::Bind() {
  // A manager that went away took our subscriptions with it.
  if (manager_ != nullptr && LocalizationManager::instance() != manager_) manager_ = nullptr;
  // Scenes may build their texts before the manager exists; they bind on their next frame.
  if (manager_ != nullptr || text_ == nullptr) return;
  manager_ = LocalizationManager::instance();
  if (manager_ == nullptr) return;
  initializedId_ = manager_->SubscribeInitialized([this](const LocalizedLanguage&, bool supported) {
    // The text isn't touched inside the manager's notification; Update does the work.
    if (supported) pending_ = true;
  });
  changedId_ = manager_->SubscribeLanguageChanged([this](const LocalizedLanguage&) { pending_ = true; });
}

void LocalizedText::OnDestroy() {
  if (text_) text_->SetStringFilter(nullptr);
  // The pointer is compared before it is used, because the manager may have been destroyed first.
  if (manager_ && LocalizationManager::instance() == manager_) {
    manager_->Unsubscribe(initializedId_);
    manager_->Unsubscribe(changedId_);
  }
}

void LocalizedText::Update() {
  // Update runs only while the element is shown: a gap in frames means it was hidden meanwhile.
  const std::int64_t frame = GetTime().frameCount;
  // With lastFrame_ at 10, frame 11 gives 11 > 11, still shown; frame 15 gives 15 > 11, shown
  // again after a gap.
  const bool shownNow = frame > lastFrame_ + 1;
  lastFrame_ = frame;
  if (text_ == nullptr) return;
  if (manager_ == nullptr || LocalizationManager::instance() != manager_) {
    manager_ = nullptr;
    Bind();
    // The manager's initialized event may have fired before this element subscribed, so it is made
    // up for here.
    if (manager_ != nullptr && manager_->hasInitialized) pending_ = true;
  }
  if (shownNow) {
    OnShown();
  } else if (pending_) {
    pending_ = false;
    // Stored words are refreshed even for a blocked element; a tagged one also needs a changed
    // language.
    if (manager_ && (words_ || (manager_->hasLanguageChanged && !localization.IsBlocked()))) {
      if (manager_->currentLanaguage) ApplyFont(*manager_->currentLanaguage);
      Localize();
    }
  }
}

void LocalizedText::OnShown() {
  pending_ = false;
  if (words_) {
    if (manager_ && manager_->currentLanaguage) ApplyFont(*manager_->currentLanaguage);
    Write(words_());
    return;
  }
  localization.RecordDefaults(text_->String());
  // IsBlocked would also hold back version texts, which still need the language's font.
  if (manager_ && manager_->currentLanaguage && localization.LocalizationEnabled && !localization.LocalizationIgnored) {
    ApplyFont(*manager_->currentLanaguage);
  }
  // Must come before Localize, which replaces the text the values are read from.
  if (localization.formatOnEnable) localization.ReadFormatValues(text_->String());
  const bool active = manager_ && manager_->IsActive();
  if (localization.isVersionText && active) {
    Write(manager_->GetTextWithTag(localization.txtTag).value_or(std::string()) + FREECELL_VERSION);
    return;
  }
  if (active && manager_->hasLanguageChanged && !localization.IsBlocked()) {
    Localize();
  } else if (!active) {
    Write(localization.FormatWithValues(text_->String()));
  }
}

// Callers check text_ and manager_ first, as both are used here unchecked.
void LocalizedText::Localize() {
  if (words_) {
    Write(words_());
    return;
  }
  if (localization.alwaysLocalizeOnSet) {
    // Starts from the code's own text, since the translation now on the label need not match the
    // recorded templates.
    Write(localization.LocalizeCodeText(codeText_, *manager_, Rng()));
    return;
  }
  if (auto text = localization.DoLocalize(*manager_, Rng())) Write(*text);
}

void LocalizedText::ApplyFont(const LocalizedLanguage& language) {
  text_->SetFont(language.fontAsset.empty() ? defaultFont_ : language.fontAsset);
  // A language can take bold away but can't add it to a label that began without it.
  text_->SetBold(defaultBold_ && !language.disableBoldText);
}

void LocalizedText::Write(const std::string& text) {
  setFromLocalization = true;
  text_->SetStringUnfiltered(text);
  setFromLocalization = false;
}

std::optional<std::string> LocalizedText::Filter(const std::string& text) {
  Bind();
  if (setFromLocalization) return std::nullopt;
  // The code writes the label itself from now on.
  words_ = nullptr;
  // Kept even while localization is inactive, so a text written early can be translated once the
  // language is known.
  if (localization.alwaysLocalizeOnSet) codeText_ = text;
  if (manager_ == nullptr || !manager_->IsActive()) return std::nullopt;
  if (localization.alwaysLocalizeOnSet) {
    if (!manager_->hasLanguageChanged || localization.IsBlocked()) return std::nullopt;
    return localization.LocalizeCodeText(text, *manager_, Rng());
  }
  return localization.OnCodeSetText(text, true, *manager_, Rng());
}

// Goes past the filter, so stored words and the code's last text stay and may replace this value
// at the next language change.
void LocalizedText::SetText(const std::string& value) {
  if (text_) Write(value);
  localization.lastText = value;
}

void LocalizedText::SetTxtTag(const std::string& tag) {
  localization.txtTag = tag;
  // If this doesn't hold, the tag is just stored and waits for a later localization.
  if (text_ && manager_ && manager_->hasLanguageChanged && !localization.IsBlocked()) Localize();
}

void LocalizedText::SetFormatValues(std::vector<std::string> values) {
  localization.SetFormatValues(std::move(values));
  if (text_ && manager_ && manager_->hasLanguageChanged && !localization.IsBlocked()) Localize();
}

}  // namespace services::localization
