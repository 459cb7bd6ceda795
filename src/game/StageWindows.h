/*
 * Adapts the controller's window interface to the window stack: requests arrive in the control
 * types, and the implementation converts them to the stack's own button and text data. Nothing is
 * remembered between calls.
 */
#pragma once

#include "control/stage/IStageWindows.h"

namespace ui {
class PopUpManager;
}

namespace game {

// The controller's windows, opened through the scene's window stack.
class StageWindows : public control::IStageWindows {
 public:
  explicit StageWindows(ui::PopUpManager& popUps) : popUps_(popUps) {}

  void ShowWin(std::function<void()> callback) override;
  void ShowResult(const control::DealOnTable& deal, const std::vector<control::StageResultLine>& lines,
                  const control::StageDealBests& bests, bool isAwarded,
                  const std::vector<control::StageButton>& buttons) override;
  void ShowDialog(control::StageQuestion question, const std::vector<control::StageButton>& buttons) override;
  void AskAboutLosingMove(const control::LosingMove& move, const std::vector<control::StageButton>& buttons) override;
  void ShowManual() override;
  void ShowStats() override;
  void CloseTopWindow() override;

 private:
  // Not owned; the stack must outlive this object, since every method calls straight into it.
  ui::PopUpManager& popUps_;
};

}  // namespace game
