/*
 * Turns what happens on the table and in the windows into spoken messages. Table events are worded
 * by speech_texts and go out at once, while an opened window is only noted and its words are
 * gathered on the next Update, together with those of the focused control. Everything passes
 * through Say, the one gate that checks the speech output, the player's setting and empty text.
 * The verdict and the focus words last seen are kept, so that repeats stay silent.
 */
#include "ui/speech/SpokenFeedback.h"

#include <cctype>
#include <string_view>

#include "platform/ISpeech.h"
#include "platform/scene/Node.h"
#include "platform/scene/RichText.h"
#include "platform/scene/Text.h"
#include "services/localization/LocalizationManager.h"
#include "storage/GameSettings.h"
#include "ui/FocusRing.h"
#include "ui/widgets/ToggleVis.h"
#include "ui/speech/SpeechTexts.h"

namespace ui {
namespace {

// The windows that tell something: all their words are said, not only the title.
bool TellsSomething(const std::string& templateName) {
  return templateName == "DialogPref" || templateName == "WinPref" || templateName == "ResultPref" ||
         templateName == "InputPref";
}

// The size test comes first: with an end longer than the text the subtraction would wrap round and
// compare would throw.
bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Depth first in drawing order: the title is met before the body and the buttons. A caption's
// shadow repeats it and is left out; texts are joined as sentences.
void CollectWords(const platform::Node& node, std::string& words) {
  // Returning here drops the whole subtree, so nothing under a hidden node or a shadow is said.
  if (!node.ActiveSelf() || EndsWith(node.Name(), "Shadow")) return;
  if (const auto* text = node.GetComponent<platform::Text>()) {
    std::string plain = platform::StripRichText(text->String());
    for (char& c : plain) {
      if (c == '\n') c = ' ';
    }
    // A text of nothing but spaces adds nothing, not even a separator.
    const auto first = plain.find_first_not_of(' ');
    if (first != std::string::npos) {
      plain = plain.substr(first, plain.find_last_not_of(' ') - first + 1);
      // "Settings" then "Sound" becomes "Settings. Sound", while "Time:" then "2" becomes "Time:
      // 2". The danda that ends a Hindi sentence takes several bytes in UTF-8, so it is matched as
      // a string and not through back().
      const bool sentenceEnded = words.empty() || std::string_view(".!?:;").find(words.back()) != std::string::npos ||
                                 EndsWith(words, "\u0964");
      words += (words.empty() ? "" : sentenceEnded ? " " : ". ") + plain;
    }
  }
  for (const auto& child : node.Children()) CollectWords(*child, words);
}

}  // namespace

SpokenFeedback::SpokenFeedback(platform::ISpeech* speech, storage::GameSettings& settings)
    : speech_(speech), settings_(settings) {}

void SpokenFeedback::PlaceNamed(solver::Place place, const solver::Position& table, int movable) {
  Say(speech_texts::PlaceHolds(place, table, movable));
}

void SpokenFeedback::MoveMade(const solver::Move& move, int card, control::MoveMaker maker) {
  Say(speech_texts::MoveText(move, card, maker));
}

void SpokenFeedback::MoveRefused() { Say(speech_texts::Refused()); }

void SpokenFeedback::VerdictShown(control::Winnability verdict) {
  // Checking is neither said nor remembered: a verdict, then Checking, then the same verdict is
  // said once.
  if (verdict == control::Winnability::Checking || verdict == lastVerdict_) return;
  lastVerdict_ = verdict;
  Say(speech_texts::Verdict(verdict));
}

void SpokenFeedback::WindowOpened(platform::Node& window, const std::string& templateName) {
  // There is room for one window: a second one opened before the next Update replaces the first.
  openedWindow_ = &window;
  openedWatch_ = window.Watcher();
  openedWhole_ = TellsSomething(templateName);
}

void SpokenFeedback::Counters(int moves, int seconds, int score) { Say(speech_texts::Counters(moves, seconds, score)); }

void SpokenFeedback::Tell(const std::string& text) { Say(platform::StripRichText(text)); }

void SpokenFeedback::Update() {
  std::string words;
  if (openedWindow_) {
    // The watch is asked before the pointer is followed, since the window may be gone by this
    // frame. The pointer is cleared either way, so a window is said once.
    if (!openedWatch_.expired()) words = WindowWords(*openedWindow_, openedWhole_);
    openedWindow_ = nullptr;
  }
  // A window opened by the keys is said with the control it puts the focus on, in one message.
  const std::string focus = FocusedWords();
  if (focus != focusWords_) {
    // Empty words are remembered too, so a control that loses the focus and gets it back is said
    // again.
    focusWords_ = focus;
    // A separate Say for the focus would cut off the window's words.
    if (!focus.empty()) words += (words.empty() ? "" : ". ") + focus;
  }
  if (!words.empty()) Say(words);
}

std::string SpokenFeedback::FocusedWords() {
  FocusRing* ring = FocusRing::instance();
  if (!ring || !ring->Shown()) return {};
  const platform::Node* focus = ring->Focused();
  return focus ? ControlWords(*focus) : std::string();
}

std::string SpokenFeedback::ControlWords(const platform::Node& control) {
  std::string words;
  CollectWords(control, words);
  const platform::Node* row = control.Parent();
  // A control with no words of its own borrows those of its parent, and the switch below is looked
  // for in the same order.
  if (words.empty() && row) CollectWords(*row, words);
  const auto* toggle = control.GetComponent<ToggleVis>();
  if (!toggle && row) toggle = row->GetComponent<ToggleVis>();
  // A switch that is off passes false, which is still a state to say; nullopt means there is no
  // switch.
  return speech_texts::Control(words, toggle ? std::optional<bool>(toggle->GetValue()) : std::nullopt);
}

std::string SpokenFeedback::SpeechLanguage() {
  auto* manager = services::localization::LocalizationManager::instance();
  const std::string code = manager && manager->currentLanaguage ? manager->currentLanaguage->languageCode : "EN";
  // The string table of "PT" is Brazil's Portuguese.
  if (code == "PT") return "pt-BR";
  std::string lower;
  // tolower is undefined for negative values, which a plain char may hold, hence the cast.
  for (const char c : code) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string SpokenFeedback::WindowWords(const platform::Node& window, bool whole) {
  if (!whole) {
    // A missing, hidden or blank title falls through to the words of the whole window.
    if (const platform::Node* title = window.FindDescendant("Title")) {
      std::string words;
      CollectWords(*title, words);
      if (!words.empty()) return words;
    }
  }
  std::string words;
  CollectWords(window, words);
  return words;
}

void SpokenFeedback::Say(const std::string& text) {
  if (!speech_ || !settings_.isSpokenFeedbackSet || text.empty()) return;
  // The language is looked up for each message, so a change of language counts from the next one.
  speech_->Say(text, SpeechLanguage());
}

}  // namespace ui
