#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/world/Behaviour.h"
#include "ui/CollectionData.h"
#include "ui/ResultButtonData.h"

namespace platform {
class Image;
class Node;
class Text;
}  // namespace platform

namespace ui {

class ResultButtonIniter;

// Six months of medals with their captions, and a row of buttons.
class CollectionWindowScreen : public platform::Behaviour {
 public:
  static constexpr std::size_t kMonths = 6;

  platform::Text* headText = nullptr;
  std::array<platform::Image*, kMonths> medalImage{};
  std::array<platform::Text*, kMonths> monthText{};
  platform::Node* buttonsRT = nullptr;
  float rowWidth = 0.0f;
  std::vector<CollectionData> collectionData;
  std::vector<ResultButtonData> buttonData;
  std::vector<ResultButtonIniter*> buttons;

  void Init(const std::string& head, const std::vector<CollectionData>& data,
            const std::vector<ResultButtonData>& buttonList);
  // Raises std::out_of_range("range error.") unless exactly six months were given.
  void Build();

  static void BuildTemplate(platform::Node& window);

 private:
  // The panel for the canvas of now, its medals, captions and button row bound to the screen.
  static void BuildView(platform::Node& window, CollectionWindowScreen& screen);
  std::string headData;
  bool built_ = false;
};

}  // namespace ui
