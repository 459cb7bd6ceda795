// Positions and games carried to and from the table as text, on the player's routes: the play
// menu's Copy position, Copy game and Paste through the clipboard, and a file dropped on the window.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"

#include "control/GameHistory.h"
#include "control/ManagerLogic.h"
#include "control/PastedText.h"
#include "control/StatsSettings.h"
#include "control/solve/TablePosition.h"
#include "control/stage/StageManager.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "services/localization/LocalizationManager.h"
#include "table/TableGeometry.h"
#include "ui/hud/PopUpButton.h"
#include "ui/hud/PopUpWindow.h"
#include "solver/GameText.h"
#include "solver/PositionText.h"
#include "solver/ShareCode.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/hud/HUDController.h"

namespace e2e {
namespace {

using platform::EventSystem;

class PasteTest : public GameFixture {
 protected:
  // The table as a position's text (positions compare by their cards, not by what lies above
  // a column's top in memory); fails the test while it can't be read.
  std::string Table() const {
    const auto now = control::TablePosition::Read(app->View());
    EXPECT_TRUE(now.has_value()) << "the table holds no whole position";
    return now ? solver::WritePosition(now->Position(), now->FreeCells()) : "<no table>";
  }
  static std::string Text(const solver::Position& position) { return solver::WritePosition(position, 4); }
  std::optional<std::string> Clipboard() const { return world->Clipboard().Text(); }
  // The notice over the table, as shown now.
  std::string Notice() const {
    const auto& labels = app->Hud().textsHint;
    return labels.empty() ? "<none>" : labels.front()->String();
  }
  std::string TopBarDeal() const { return Find("DealNumber") ? Find("DealNumber")->GetComponent<platform::Text>()->String() : "<none>"; }
  int GamesPlayed() const { return app->Stats().TotalGamesPlayed(); }
  // Plays the first count moves of deal 617's solution by hand.
  std::vector<solver::Move> PlayOpening(std::size_t count) {
    const auto solution = Solution(617);
    std::vector<solver::Move> played(solution.begin(), solution.begin() + static_cast<std::ptrdiff_t>(count));
    for (const auto& move : played) {
      std::string error;
      EXPECT_TRUE(Play(move, &error)) << move.ToString() << ": " << error;
    }
    driver->Settle();
    return played;
  }
  std::filesystem::path WriteFile(const std::string& name, const std::string& text) const {
    const auto path = dataFolder / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

// A position copied in one process and pasted in the next (the desktop's clipboard outlives
// both) plays as a deal of its own: its table, its name and mode on the top bar, the check's mark
// and Solve From Here on it, and no statistics or history; quitting keeps it with its moves.
TEST_F(PasteTest, ACopiedPositionPastedInANewProcessPlaysAndSolves) {
  Open(617);
  PlayOpening(12);
  ASSERT_TRUE(driver->ChoosePlayMenu("Copy position"));
  const std::string copied = Table();
  ASSERT_TRUE(Clipboard());
  EXPECT_EQ(*Clipboard(), copied);
  EXPECT_EQ(Notice(), "Position copied");
  const std::string text = *Clipboard();

  Open();
  world->Clipboard().SetText(text);
  ASSERT_TRUE(driver->ChoosePlayMenu("Paste"));
  driver->Settle();
  // The deal left for it is over, as another deal would end it; the pasted game is no deal.
  const int played = GamesPlayed();
  const std::size_t kept = control::GameHistory(store).Load().size();
  EXPECT_EQ(Table(), copied);
  EXPECT_EQ(TopBarDeal(), "Pasted position");
  EXPECT_EQ(WaitForVerdict(), control::Winnability::Winnable);

  // One move of its own, then the process ends and a new one resumes it.
  const auto move = Solution(617)[12];
  ASSERT_TRUE(Play(move));
  driver->Settle();
  std::string error;
  auto board = solver::ReadPosition(copied, error);
  ASSERT_TRUE(board) << error;
  board->position.Apply(move);
  const std::string afterMove = Text(board->position);
  ASSERT_EQ(Table(), afterMove);
  driver->Quit();
  Open();
  EXPECT_EQ(Table(), afterMove) << "the pasted game and its move came back";
  EXPECT_EQ(TopBarDeal(), "Pasted position");
  driver->Restart();
  driver->Settle();
  EXPECT_EQ(Table(), copied) << "a restart goes back to the pasted position";
  EXPECT_EQ(WaitForVerdict(), control::Winnability::Winnable);

  ASSERT_TRUE(driver->SolveFromHere(&error)) << error;
  RunUntil([this] { return IsOpen("ResultPref"); }, 60.0);
  EXPECT_EQ(CardsHome(), 52);
  EXPECT_EQ(GamesPlayed(), played) << "a pasted position is none of the player's deals";
  EXPECT_EQ(control::GameHistory(store).Load().size(), kept);
}

// Copy game puts the game's text and its share code on the clipboard; pasting either one opens
// the deal at the table its moves reach.
TEST_F(PasteTest, ACopiedGameAndItsShareCodeOpenAtTheTableTheMovesReach) {
  Open(617);
  const auto played = PlayOpening(9);
  const std::string reached = Table();
  ASSERT_TRUE(driver->ChoosePlayMenu("Copy game"));
  EXPECT_EQ(Notice(), "Game and share code copied");
  ASSERT_TRUE(Clipboard());
  const std::string text = *Clipboard();
  std::string error;
  const auto game = control::PastedText::Read(text, error);
  ASSERT_TRUE(game) << error;
  EXPECT_EQ(game->deal, 617);
  EXPECT_EQ(game->moves, played);
  const std::string code = text.substr(text.find_last_of('\n', text.size() - 2) + 1);
  ASSERT_EQ(code.substr(0, 2), "FC");

  for (const std::string& pasted : {text, code}) {
    SCOPED_TRACE(pasted);
    Open(1);
    world->Clipboard().SetText(pasted);
    ASSERT_TRUE(driver->ChoosePlayMenu("Paste"));
    driver->Settle();
    EXPECT_EQ(Table(), reached);
    EXPECT_EQ(Stage().managerLogic->moves, static_cast<int>(played.size()));
  }
}

// What does not read is refused whole with the reader's first fault named on the table, and the
// game in play stays as it was: a share code with a wrong check character, a position with a card
// twice, a move the rules refuse, the empty clipboard.
TEST_F(PasteTest, ATextThatDoesNotReadIsRefusedAndTheTableIsUntouched) {
  Open(617);
  PlayOpening(5);
  ASSERT_TRUE(driver->ChoosePlayMenu("Copy game"));
  const std::string text = *Clipboard();
  std::string code = text.substr(text.find_last_of('\n', text.size() - 2) + 1);
  code.pop_back();
  // Another symbol of the alphabet in place of the check character.
  code.back() = code.back() == '7' ? '8' : '7';
  const std::string twice = "Foundations: H-0 C-0 D-0 S-0\nFreecells: - - - -\nAH AH\n";
  const std::string refusedMove = "Deal: 617\nMoves: h1\n";
  const std::string before = Table();
  const int moves = Stage().managerLogic->moves;
  struct Case {
    std::optional<std::string> clipboard;
    std::string notice;
  };
  const Case cases[] = {
      {code + "\n", "This text can't be opened: "},
      {twice, "This text can't be opened: "},
      {refusedMove, "This text can't be opened: "},
      {std::nullopt, "The clipboard holds no text"},
  };
  platform::MemoryClipboard empty;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clipboard.value_or("<nothing>"));
    if (c.clipboard) {
      world->Clipboard().SetText(*c.clipboard);
    } else {
      world->SetClipboard(&empty);
    }
    ASSERT_TRUE(driver->ChoosePlayMenu("Paste"));
    driver->Settle();
    EXPECT_EQ(Notice().substr(0, c.notice.size()), c.notice);
    if (c.clipboard) {
      EXPECT_GT(Notice().size(), c.notice.size() + 3) << "the fault is named: " << Notice();
    }
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(Stage().managerLogic->moves, moves);
    EXPECT_EQ(Stage().DealInPlay(), 617);
  }
  world->SetClipboard(nullptr);
}

// A file dropped on the window opens its game or position; a file that is too long, not a file,
// binary or missing is refused naming why, the table untouched.
TEST_F(PasteTest, ADroppedFileOpensAndAHostileOneIsRefused) {
  Open(1);
  const auto solution = Solution(617);
  solver::TextGame game{617, {solver::Position::FromDealNumber(617), 4}, {solution.begin(), solution.begin() + 7}};
  world->Events().Dropped({EventSystem::Drop::Kind::File, WriteFile("game.txt", solver::WriteGame(game)).string()});
  driver->Settle();
  EXPECT_EQ(Table(), Text(solver::FinalPosition(game)));
  const std::string opened = Table();

  std::filesystem::create_directories(dataFolder / "folder.txt");
  const std::string paths[] = {
      WriteFile("long.txt", std::string(control::PastedText::kMaxBytes + 1, ' ')).string(),
      (dataFolder / "folder.txt").string(),
      WriteFile("binary.txt", std::string("Deal: 1\0\x01\x02", 10)).string(),
      (dataFolder / "missing.txt").string(),
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    world->Events().Dropped({EventSystem::Drop::Kind::File, path});
    driver->Settle();
    EXPECT_EQ(Notice().substr(0, 27), "This file can't be opened: ");
    EXPECT_EQ(Table(), opened);
  }
}

// With its three text entries the play menu still fits: in both orientations and every language
// each entry lies on the screen below the top bar, clear of the others.
TEST_F(PasteTest, ThePlayMenuFitsInBothOrientationsAndEveryLanguage) {
  for (const bool portrait : {true, false}) {
    OpenFresh(portrait, 617);
    auto* languages = services::localization::LocalizationManager::instance();
    ASSERT_NE(languages, nullptr);
    for (const auto& language : languages->allLocalizedLanaguages) {
      SCOPED_TRACE(std::string(portrait ? "portrait " : "landscape ") + language.languageCode);
      languages->SetLocalizedLanguage(language);
      world->Advance(0.1);
      ASSERT_TRUE(driver->OpenPlayMenu());
      driver->Settle();
      const platform::Vec2 canvas = world->CanvasSize();
      const float bar = portrait ? table::TableGeometry::kPortraitHudBar : table::TableGeometry::kLandscapeHudBar;
      std::vector<platform::Rect> shown;
      for (const ui::PopUpButton* entry : app->Hud().popUpWindow->popUpButtons) {
        if (!entry->GetNode().ActiveInHierarchy()) continue;
        const platform::Rect r = entry->GetNode().WorldRect();
        EXPECT_LE(r.Top(), canvas.y / 2 - bar) << entry->Title();
        EXPECT_GE(r.Bottom(), -canvas.y / 2) << entry->Title();
        EXPECT_GE(r.Left(), -canvas.x / 2) << entry->Title();
        EXPECT_LE(r.Right(), canvas.x / 2) << entry->Title();
        for (const platform::Rect& other : shown) EXPECT_FALSE(Overlap(r, other)) << entry->Title();
        shown.push_back(r);
      }
      EXPECT_EQ(shown.size(), ui::HUDController::kPlayMenuEntries);
      if (language.languageCode == "RU") {
        host->Render();
        EXPECT_TRUE(host->SavePng(OutputPath(portrait ? "e2e-play-menu-portrait.png" : "e2e-play-menu-landscape.png")));
      }
      app->Hud().popUpWindow->hide();
      app->Hud().playClicked = false;
    }
  }
}

}  // namespace
}  // namespace e2e
