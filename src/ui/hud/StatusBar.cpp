/*
 * Keeps the three counters and redraws a label whenever its counter is set. Each setter stores the
 * plain number first, so the getters return the value rather than the formatted text, and reset()
 * goes through the same setters to keep labels and numbers in step.
 */
#include "ui/hud/StatusBar.h"

#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "ui/StringsConvert.h"
#include "ui/hud/HUDTexts.h"
#include "ui/widgets/Localize.h"

namespace ui {
namespace {
void Activate(platform::Node* node, bool active) {
  // A bar may lack a container; that one is skipped.
  if (node) node->SetActive(active);
}
}  // namespace

void StatusBar::move(int value) {
  _move = value;
  widgets::ShowTagged(moveText, hud_texts::kMovesValue, {std::to_string(value)});
}

// Takes whole seconds: 75 splits into 1 minute and 15 seconds.
void StatusBar::time(int seconds) {
  _time = seconds;
  // Minutes keep growing past two digits; no hours here, unlike the result texts.
  widgets::ShowTagged(timeText, hud_texts::kTimeValue,
                      {StringsConvert::DoubleDigit(seconds / 60) + ":" + StringsConvert::DoubleDigit(seconds % 60)});
}

void StatusBar::score(int value) {
  _score = value;
  widgets::ShowTagged(scoreText, hud_texts::kScoreValue, {std::to_string(value)});
}

void StatusBar::reset() {
  move(0);
  time(0);
  score(0);
}

void StatusBar::SetVisibility(bool moves, bool timeShown, bool scoreShown) {
  Activate(moveTextContainer, moves);
  Activate(timeTextContainer, timeShown);
  Activate(scoreTextContainer, scoreShown);
}

}  // namespace ui
