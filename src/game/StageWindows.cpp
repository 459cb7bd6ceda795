/*
 * Translates the controller's requests into what the window stack shows: captions become button
 * names and words, result lines become text rows, and questions become a title and a text.
 * ShowResult gathers its rows in order, first the figures and then the notes from AddBests, and
 * passes them on with the buttons. Titles, dialog texts and button words travel as functions that
 * produce the string when called, while the result rows are finished strings.
 */
#include "game/StageWindows.h"

#include "control/DealBests.h"
#include "platform/TextFormat.h"
#include "services/localization/TaggedText.h"
#include "ui/PopUpManager.h"
#include "ui/widgets/UiStyle.h"
#include "ui/StringsConvert.h"
#include "ui/hud/HUDTexts.h"
#include "ui/windows/WindowTexts.h"

namespace game {
namespace {

using services::localization::TaggedText;
using services::localization::Translate;

// Returns a reference to one of the shared window texts. TakeItBack leaves the switch for the
// final return, so every path yields a text, and without a default label a compiler can warn about
// a caption that has no case.
const TaggedText& CaptionText(control::StageCaption caption) {
  namespace texts = ui::window_texts;
  switch (caption) {
    case control::StageCaption::NewGame:
      return texts::kNewGame;
    case control::StageCaption::ReplayDeal:
      return texts::kReplayDeal;
    case control::StageCaption::Restart:
      return texts::kRestart;
    case control::StageCaption::RemindMe:
      return texts::kRemindMe;
    case control::StageCaption::NoThanks:
      return texts::kRateDeclined;
    case control::StageCaption::PlayIt:
      return texts::kPlayIt;
    case control::StageCaption::TakeItBack:
      break;
  }
  return texts::kTakeItBack;
}

// The text is captured by copy and translated at each call, so the words follow the language in
// force at that moment.
ui::Words Tagged(const TaggedText& text) {
  return [text] { return Translate(text); };
}

std::vector<ui::ResultButtonData> Buttons(const std::vector<control::StageButton>& buttons) {
  std::vector<ui::ResultButtonData> out;
  out.reserve(buttons.size());
  for (const auto& button : buttons) {
    const TaggedText& caption = CaptionText(button.caption);
    // The button is built with the untranslated caption text; the translated words are set on the
    // same entry right after it, while it is still the last one.
    out.emplace_back(caption.text, button.color, button.callback, button.back);
    out.back().words = Tagged(caption);
  }
  return out;
}

// Serves both the value and the best of a line, so the two share one format: 125 goes through the
// minutes and seconds converter for Time and becomes "125" for any other kind.
std::string Text(control::StageResultLine::Kind kind, int value) {
  return kind == control::StageResultLine::Kind::Time ? ui::StringsConvert::ConvertToMinutesSeconds(value)
                                                      : std::to_string(value);
}

// The notes under the figures: the bests on the deal (in the felt's green when this game set one),
// then the solver's count; each only when it is known.
void AddBests(const control::DealOnTable& deal, const control::StageDealBests& bests,
              std::vector<ui::ResultTextLineData>& texts) {
  namespace wt = ui::window_texts;
  const bool daily = deal.kind == control::DealOnTable::Kind::Daily;
  // Both figures must be known, as the sentence names moves and time together; a table of
  // Kind::None has no deal to name, so it gets no bests line.
  if (bests.fewestMoves && bests.bestSeconds && deal.kind != control::DealOnTable::Kind::None) {
    const auto& line = bests.newBest ? (daily ? wt::kNewBestOnDaily : wt::kNewBestOnDeal)
                                     : (daily ? wt::kBestOnDaily : wt::kBestOnDeal);
    const std::string name = daily ? deal.Day() : std::to_string(deal.number);
    // The values fill the text in a fixed order: name, moves, time. Deal 617 won in 80 moves
    // passes "617", then "80", then the clock text; a daily deal passes its day as the name.
    texts.emplace_back(platform::FormatPlaceholders(line.text, {name, std::to_string(*bests.fewestMoves),
                                                                control::DealBests::Clock(*bests.bestSeconds)}),
                       bests.newBest ? ui::style::Felt() : ui::style::InkSoft());
    texts.back().isImageMark = bests.newBest;
  }
  // Independent of the bests above: a known count is shown even when no bests line was added.
  if (bests.shortestKnown) {
    texts.emplace_back(platform::FormatPlaceholders(wt::kShortestKnown.text, {std::to_string(*bests.shortestKnown)}),
                       ui::style::InkSoft());
  }
}

}  // namespace

void StageWindows::ShowWin(std::function<void()> callback) { popUps_.ShowWin(std::move(callback)); }

void StageWindows::ShowResult(const control::DealOnTable& deal, const std::vector<control::StageResultLine>& lines,
                              const control::StageDealBests& bests, bool isAwarded,
                              const std::vector<control::StageButton>& buttons) {
  std::vector<ui::ResultTextLineData> texts;
  for (const auto& line : lines) {
    texts.emplace_back(Text(line.kind, line.value), platform::Color::White(), line.record, Text(line.kind, line.best),
                       platform::Color::White());
  }
  AddBests(deal, bests, texts);
  // The deal is captured by copy, because the title function may be called after the caller's
  // reference has gone.
  popUps_.ShowResult([deal] { return ui::hud_texts::DealName(deal); }, texts, isAwarded, Buttons(buttons));
}

void StageWindows::ShowDialog(control::StageQuestion question, const std::vector<control::StageButton>& buttons) {
  namespace texts = ui::window_texts;
  // Any question other than DailyReminders gets the exit-solution texts, so a new question needs
  // its own branch here.
  const bool reminders = question == control::StageQuestion::DailyReminders;
  popUps_.ShowDialog(Tagged(reminders ? texts::kRemindersQuestionTitle : texts::kExitSolutionTitle),
                     Tagged(reminders ? texts::kRemindersQuestionText : texts::kExitSolutionText), Buttons(buttons));
}

void StageWindows::AskAboutLosingMove(const control::LosingMove& move, const std::vector<control::StageButton>& buttons) {
  // The move is copied into the function for the same reason as the deal in ShowResult.
  popUps_.ShowDialog(Tagged(ui::window_texts::kLosingMoveTitle),
                     [move] { return ui::hud_texts::MoveWords(move, ui::hud_texts::kMoveSentence); }, Buttons(buttons));
}

void StageWindows::ShowManual() { popUps_.ShowManual(); }
void StageWindows::ShowStats() { popUps_.ShowStats(); }
void StageWindows::CloseTopWindow() { popUps_.Close(); }

}  // namespace game
