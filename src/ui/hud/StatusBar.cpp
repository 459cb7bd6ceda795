/*
 * Stores the three counters of the bar and turns each into text as it is set. Each setter keeps
 * the raw number first and then writes the formatted text to its label, so the getters and the
 * screen agree.
 */
#include "ui/hud/StatusBar.h"

#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "platform/TextFormat.h"
#include "ui/StringsConvert.h"
#include "ui/hud/HUDTexts.h"

namespace ui {
namespace {
// A missing label is skipped, so a bar may lack parts and still keep its numbers.
void Show(platform::Text* label, const std::string& text) {
  if (label) label->SetString(text);
}
void Activate(platform::Node* node, bool active) {
  if (node) node->SetActive(active);
}
}  // namespace

std::string StatusBar::MoveText(int moves) {
  return platform::FormatPlaceholders(hud_texts::kMovesValue.text, {std::to_string(moves)});
}

// 3725 seconds split into 62 minutes and 5 seconds.
std::string StatusBar::TimeText(int seconds) {
  // Minutes keep growing past two digits; no hours here, unlike the result texts.
  return platform::FormatPlaceholders(
      hud_texts::kTimeValue.text,
      {StringsConvert::DoubleDigit(seconds / 60) + ":" + StringsConvert::DoubleDigit(seconds % 60)});
}

std::string StatusBar::ScoreText(int score) {
  return platform::FormatPlaceholders(hud_texts::kScoreValue.text, {std::to_string(score)});
}

void StatusBar::move(int value) {
  _move = value;
  Show(moveText, MoveText(value));
}

void StatusBar::time(int seconds) {
  _time = seconds;
  Show(timeText, TimeText(seconds));
}

void StatusBar::score(int value) {
  _score = value;
  Show(scoreText, ScoreText(value));
}

void StatusBar::reset() {
  move(0);
  time(0);
  score(0);
}

// Switches the containers only; the numbers and labels go on being updated while hidden.
void StatusBar::SetVisibility(bool moves, bool timeShown, bool scoreShown) {
  Activate(moveTextContainer, moves);
  Activate(timeTextContainer, timeShown);
  Activate(scoreTextContainer, scoreShown);
}

}  // namespace ui
