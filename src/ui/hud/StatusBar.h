/*
 * Holds one bar's counters beside pointers to the labels that show them. The setters in the .cpp
 * update both together, while SetVisibility switches containers without touching the numbers.
 */
#pragma once

#include <string>

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace ui {

// One bar of moves, time and score.
class StatusBar {
 public:
  static constexpr int MAX_MOVES = 999;

  // The bar does not own these nodes and texts: it never deletes them.
  platform::Node* moveTextContainer = nullptr;
  platform::Node* timeTextContainer = nullptr;
  platform::Node* scoreTextContainer = nullptr;
  platform::Text* moveText = nullptr;
  platform::Text* timeText = nullptr;
  platform::Text* scoreText = nullptr;

  void move(int value);
  int move() const { return _move; }
  void time(int seconds);
  int time() const { return _time; }
  void score(int value);
  int score() const { return _score; }
  // 0 moves, 00:00, score 0.
  void reset();
  void SetVisibility(bool moves, bool timeShown, bool scoreShown);

 private:
  int _move = 0;
  int _time = 0;
  int _score = 0;
};

}  // namespace ui
