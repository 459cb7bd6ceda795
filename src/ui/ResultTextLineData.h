#pragma once

#include <string>
#include <utility>

#include "platform/scene/Geometry.h"

namespace ui {

// One line of a result: the value of this game against the best one, or a single text. The image
// mark says this game's value is a new record.
struct ResultTextLineData {
  std::string text1;
  platform::Color colorText1 = platform::Color::White();
  bool isImageMark = false;
  std::string text2;
  platform::Color colorText2 = platform::Color::White();
  bool isOneString = false;

  ResultTextLineData(std::string text1, platform::Color colorText1, bool isImageMark, std::string text2,
                     platform::Color colorText2)
      : text1(std::move(text1)),
        colorText1(colorText1),
        isImageMark(isImageMark),
        text2(std::move(text2)),
        colorText2(colorText2),
        isOneString(false) {}
  ResultTextLineData(std::string text, platform::Color color)
      : text1(std::move(text)), colorText1(color), isOneString(true) {}
};

}  // namespace ui
