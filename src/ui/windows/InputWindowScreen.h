#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/world/Behaviour.h"
#include "ui/ResultButtonData.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace ui {

class InputField;
class ResultButtonIniter;

// A window with a head, one text field, a hint under it and a row of buttons. Ending the edit
// (Enter, or a press of any button, which ends it first) hands the field's text to the caller.
class InputWindowScreen : public platform::Behaviour {
 public:
  platform::Text* headText = nullptr;
  InputField* inputField = nullptr;
  platform::Text* hintText = nullptr;
  platform::Node* buttonsRT = nullptr;
  float rowWidth = 0.0f;
  std::vector<ResultButtonData> buttonData;
  std::vector<ResultButtonIniter*> buttons;
  std::function<void(const std::string&)> inputCallback;

  void Init(const std::string& head, const std::string& input, const std::string& hint,
            const std::vector<ResultButtonData>& buttonList, std::function<void(const std::string&)> callback);
  void Build();
  // The field's text to the callback.
  void OnEndEdit();
  // Empties the field; the callback is not told.
  void OnDelete();
  // Replaces the hint under the field: why the text was refused, say.
  void ShowHint(const std::string& hint);

  static void BuildTemplate(platform::Node& window);

 private:
  // The panel for the canvas of now, its field, texts and button row bound to the screen.
  static void BuildView(platform::Node& window, InputWindowScreen& screen);
  void ShowTexts();
  std::string headData;
  std::string inputData;
  std::string hintData;
  bool built_ = false;
};

}  // namespace ui
