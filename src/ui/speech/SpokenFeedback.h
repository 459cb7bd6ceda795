#pragma once

#include <optional>
#include <string>

#include "control/stage/IStageNarration.h"
#include "platform/scene/Lifetime.h"
#include "platform/world/Behaviour.h"

namespace platform {
class ISpeech;
class Node;
}  // namespace platform
namespace storage {
class GameSettings;
}

namespace ui {

// The game said aloud for players who can't see the table, while the settings' "Spoken feedback"
// is on: the places the keys name and what they hold, each move and who made it, the check's
// verdict when it changes, the window that opens (a dialog or the result with all it says), the
// HUD's notices, the focused control and, on request, the counters. Each message cuts off the
// one before. The words come from the string tables, in the player's language.
class SpokenFeedback : public platform::Behaviour, public control::IStageNarration {
 public:
  // speech may be nullptr: nothing is said.
  SpokenFeedback(platform::ISpeech* speech, storage::GameSettings& settings);

  void PlaceNamed(solver::Place place, const solver::Position& table, int movable) override;
  void MoveMade(const solver::Move& move, int card, control::MoveMaker maker) override;
  void MoveRefused() override;
  void VerdictShown(control::Winnability verdict) override;

  // A window came onto the stack. It is said on the next frame, once its texts are in the
  // player's language: its title, or all it says for a window that tells something (a dialog,
  // the win, the result).
  void WindowOpened(platform::Node& window, const std::string& templateName);
  void Counters(int moves, int seconds, int score);
  // A notice of the HUD, a focused control: said as written.
  void Tell(const std::string& text);

  void Update() override;

  // The language code speech-dispatcher takes for the player's language ("en", "pt-BR").
  static std::string SpeechLanguage();
  // A window's words as said: its texts in drawing order, markup left out; the title alone unless whole.
  static std::string WindowWords(const platform::Node& window, bool whole);
  // A control's words: its caption (its own texts, else its row's) and a switch's state.
  static std::string ControlWords(const platform::Node& control);

 private:
  void Say(const std::string& text);
  // What the keyboard's focus is on while the ring shows it; empty otherwise.
  static std::string FocusedWords();

  platform::ISpeech* speech_;
  storage::GameSettings& settings_;
  // The last verdict said: a verdict is said when it changes, not after every check.
  std::optional<control::Winnability> lastVerdict_;
  platform::Node* openedWindow_ = nullptr;
  platform::Lifetime::Watch openedWatch_;
  bool openedWhole_ = false;
  // Said when the focus comes to a control, and again when what it says changes (a switch flipped).
  std::string focusWords_;
};

}  // namespace ui
