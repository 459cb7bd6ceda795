#pragma once

#include "platform/scene/Geometry.h"

namespace platform {
class World;
}

namespace ui {

// The calendar's own pictures, drawn as vector sprites and registered once per world.
class CalendarSprites {
 public:
  static constexpr platform::Vec2 kCellSize{160.0f, 150.0f};

  static constexpr const char* kBoardCurrent = "calendar.board.current";
  static constexpr const char* kBoardComplete = "calendar.board.complete";
  static constexpr const char* kHalo = "calendar.halo";
  static constexpr const char* kArrowPrev = "calendar.arrow.prev";
  static constexpr const char* kArrowNext = "calendar.arrow.next";
  static constexpr const char* kPencil = "calendar.icon.pencil";
  static constexpr const char* kCalendarIcon = "calendar.icon.calendar";

  static void Ensure(platform::World& world);
};

}  // namespace ui
