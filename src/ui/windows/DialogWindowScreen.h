#pragma once

#include <string>
#include <vector>

#include "platform/world/Behaviour.h"
#include "ui/ResultButtonData.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace ui {

class ResultButtonIniter;

// A dialog: a head, a text (\n breaks lines) and a row of buttons.
class DialogWindowScreen : public platform::Behaviour {
 public:
  platform::Text* headText = nullptr;
  platform::Text* infoText = nullptr;
  platform::Node* buttonsRT = nullptr;
  float rowWidth = 0.0f;

  std::string headData;
  std::string infoData;
  std::vector<ResultButtonData> buttonData;
  // When set, the head and the text by their tags in the player's language instead of the data.
  Words headWords;
  Words infoWords;
  std::vector<ResultButtonIniter*> buttons;

  // Stores the contents and drops any buttons made before.
  void Init(const std::string& head, const std::string& info, const std::vector<ResultButtonData>& buttonList);
  void Build();

  // Builds the DialogPref window.
  static void BuildTemplate(platform::Node& window);

 private:
  // The panel for the canvas of now, its texts and button row bound to the screen.
  static void BuildView(platform::Node& window, DialogWindowScreen& screen);
  bool built_ = false;
};

}  // namespace ui
