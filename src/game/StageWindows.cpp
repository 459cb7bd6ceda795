#include "game/StageWindows.h"

#include "ui/PopUpManager.h"
#include "ui/hud/HUDTexts.h"
#include "ui/StringsConvert.h"

namespace game {
namespace {

std::vector<ui::ResultButtonData> Buttons(const std::vector<control::StageButton>& buttons) {
  std::vector<ui::ResultButtonData> out;
  out.reserve(buttons.size());
  for (const auto& button : buttons) out.emplace_back(button.name, button.color, button.callback, button.back);
  return out;
}

std::string Text(control::StageResultLine::Kind kind, int value) {
  return kind == control::StageResultLine::Kind::Time ? ui::StringsConvert::ConvertToMinutesSeconds(value)
                                                      : std::to_string(value);
}

}  // namespace

void StageWindows::ShowWin(std::function<void()> callback) { popUps_.ShowWin(std::move(callback)); }

void StageWindows::ShowResult(const control::DealOnTable& deal, const std::vector<control::StageResultLine>& lines,
                              bool isAwarded, const std::vector<control::StageButton>& buttons) {
  std::vector<ui::ResultTextLineData> texts;
  for (const auto& line : lines) {
    texts.emplace_back(Text(line.kind, line.value), platform::Color::White(), line.record, Text(line.kind, line.best),
                       platform::Color::White());
  }
  popUps_.ShowResult(ui::hud_texts::DealName(deal), texts, isAwarded, Buttons(buttons));
}

void StageWindows::ShowDialog(const std::string& head, const std::string& info,
                              const std::vector<control::StageButton>& buttons) {
  popUps_.ShowDialog(head, info, Buttons(buttons));
}

void StageWindows::ShowManual() { popUps_.ShowManual(); }
void StageWindows::ShowStats() { popUps_.ShowStats(); }
void StageWindows::CloseTopWindow() { popUps_.Close(); }

}  // namespace game
