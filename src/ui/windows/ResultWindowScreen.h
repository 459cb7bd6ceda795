#pragma once

#include <string>
#include <vector>

#include "platform/world/Behaviour.h"
#include "platform/world/Routine.h"
#include "ui/ResultButtonData.h"
#include "ui/ResultTextLineData.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace ui {

class ResultButtonIniter;

// The result of a finished game: score, time and moves against the best ones, and the button
// that deals the next game. A won game's new records are marked in their rows, and a badge half a
// second in names them.
class ResultWindowScreen : public platform::Behaviour {
 public:
  platform::Text* currentScoreText = nullptr;
  platform::Text* bestScoreText = nullptr;
  platform::Text* currentTimeText = nullptr;
  platform::Text* bestTimeText = nullptr;
  platform::Text* currentMovesText = nullptr;
  platform::Text* bestMovesText = nullptr;
  platform::Text* headingText = nullptr;
  // The title: the deal that was played.
  platform::Text* dealText = nullptr;
  platform::Node* buttonsRT = nullptr;
  // The badge that names the records a won game beat.
  platform::Node* eff_HighScrore = nullptr;
  // The "NEW!" mark of each row: score, time, moves.
  std::vector<platform::Node*> recordMarks;
  // Under the figures, the lines after the three rows: the bests on the deal, the solver's count.
  std::vector<platform::Text*> noteTexts;
  float rowWidth = 0.0f;

  std::string titleData;
  // When set, the title by its tags in the player's language instead of titleData.
  Words titleWords;
  std::vector<ResultTextLineData> listData;
  std::vector<ResultButtonData> buttonData;
  bool isVertical = false;
  bool isTitle = false;
  bool isList = false;
  bool isWin = false;
  std::vector<ResultButtonIniter*> buttons;

  // isAwarded is not used; the title names the deal and shows beside the column heads.
  void Init(const std::string& title, const std::vector<ResultTextLineData>& lines, bool isAwarded,
            const std::vector<ResultButtonData>& buttonList);
  platform::Routine Build();
  // The lines marked as new records, and the badge's words for them.
  int RecordCount() const;
  std::string BadgeText() const;
  void Update() override;

  static void BuildTemplate(platform::Node& window);
  // The lines under the figures that a window has room for.
  static constexpr std::size_t kNotes = 2;

 private:
  // The badge, naming the records.
  void ShowBadge() const;
  // The panel for the canvas of now, its texts, badge and button row bound to the screen.
  static void BuildView(platform::Node& window, ResultWindowScreen& screen);
  // The title, the lines and the buttons into the view.
  void ShowContents();
  bool DeviceVertical() const;
  void SaveSettings() const;
  void PlayHighScore();
  void ShowLine(std::size_t index, platform::Text* current, platform::Text* best) const;
  bool shown_ = false;
  bool highScoreShown_ = false;
};

}  // namespace ui
