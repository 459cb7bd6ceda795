#pragma once

#include <string>

#include "control/solve/LosingMove.h"
#include "control/stage/DealOnTable.h"
#include "control/stage/IStageHUD.h"
#include "engine/Logic.h"
#include "ui/widgets/Localize.h"

// The texts of the HUD and its menus, by tag, in English; the labels show them in the player's
// language.
namespace ui::hud_texts {

using widgets::TaggedText;

// The bottom panel and the solution controls.
inline constexpr TaggedText kMenu{"txtMenu", "Menu"};
inline constexpr TaggedText kPlay{"txtPlay", "Play"};
inline constexpr TaggedText kCalendar{"txtCalendar", "Calendar"};
inline constexpr TaggedText kUndo{"txtUndo", "Undo"};
inline constexpr TaggedText kRedo{"txtRedo", "Redo"};
inline constexpr TaggedText kRewind{"txtRewind", "Rewind"};
inline constexpr TaggedText kAuto{"txtAuto", "Auto"};
inline constexpr TaggedText kHint{"txtHint", "Hint"};
inline constexpr TaggedText kRules{"txtRules", "Rules"};
inline constexpr TaggedText kSettings{"txtSettings", "Settings"};
inline constexpr TaggedText kPause{"txtPause", "Pause"};
inline constexpr TaggedText kExit{"txtExit", "Exit"};

// The top bar.
inline constexpr TaggedText kModeWinning{"txtModeWinning", "WINNING"};
inline constexpr TaggedText kModeRandom{"txtModeRandom", "RANDOM"};
inline constexpr TaggedText kModeDaily{"txtModeDaily", "DAILY"};
inline constexpr TaggedText kModePasted{"txtModePasted", "PASTED"};
inline constexpr TaggedText kMovesValue{"txtMovesValue", "<color=#F3BE20>Moves:</color>  {0} "};
inline constexpr TaggedText kTimeValue{"txtTimeValue", "<color=#F3BE20>Time:</color>  {0} "};
inline constexpr TaggedText kScoreValue{"txtScoreValue", "<color=#F3BE20>Score:</color>  {0} "};
inline constexpr TaggedText kDealNumber{"txtDealNumber", "Deal {0}"};
inline constexpr TaggedText kDailyDeal{"txtDailyDeal", "Daily {0}"};
inline constexpr TaggedText kPastedDeal{"txtPastedDeal", "Pasted position"};
// The deal's name in the texts above ("Deal 617", "Daily 2024-03-14") in the player's language;
// empty with no deal.
std::string DealName(const control::DealOnTable& deal);
// While the table in play has no verdict yet.
inline constexpr TaggedText kChecking{"txtChecking", "CHECKING…"};
inline constexpr TaggedText kWinnable{"txtWinnable", "WINNABLE"};
inline constexpr TaggedText kNoWin{"txtNoWin", "NO WIN"};
inline constexpr TaggedText kLostUndo{"txtLostUndo", "LOST - UNDO"};

// The notices over the table.
// The rules word the capacity message; the HUD shows it.
inline constexpr TaggedText kMoveCapacity{"txtMoveCapacity", SolitaireEngine::Logic::CAPACITY_MESSAGE};
inline constexpr TaggedText kNoMoves{"txtNoMoves", "No moves available"};
inline constexpr TaggedText kSolverGaveUp{"txtSolverGaveUp", "The solver found no win from here in time."};
inline constexpr TaggedText kSolverNoWin{"txtSolverNoWin", "This position cannot be won. Undo some moves first."};
// The coach's: the losing move shown, or why there is none; Back to winnable, or why it can't act.
inline constexpr TaggedText kLostBy{"txtLostBy", "The game was lost by {0}."};
inline constexpr TaggedText kNoLosingMove{"txtNoLosingMove", "No move has lost this game."};
inline constexpr TaggedText kLostFromTheStart{
    "txtLostFromTheStart", "No move lost this game: it could not be won from where the check began."};
inline constexpr TaggedText kStillWinnable{"txtStillWinnable", "This table can still be won."};
inline constexpr TaggedText kCheckPending{"txtCheckPending", "The check of this table has not answered yet."};
inline constexpr TaggedText kNoEarlierWinnable{"txtNoEarlierWinnable", "No earlier position of this game was proved winnable."};
inline constexpr TaggedText kReplayRefused{"txtReplayRefused", "This game's moves can't be played on from here."};
// The copies and pastes: done, not yet, or refused ({0} why).
inline constexpr TaggedText kPositionCopied{"txtPositionCopied", "Position copied"};
inline constexpr TaggedText kGameCopied{"txtGameCopied", "Game and share code copied"};
inline constexpr TaggedText kNotReadyToCopy{"txtNotReadyToCopy", "Copy again once the cards have settled"};
inline constexpr TaggedText kClipboardRefused{"txtClipboardRefused", "The clipboard refused the text"};
inline constexpr TaggedText kNothingToPaste{"txtNothingToPaste", "The clipboard holds no text"};
inline constexpr TaggedText kTextRefused{"txtTextRefused", "This text can't be opened: {0}"};
inline constexpr TaggedText kFileRefused{"txtFileRefused", "This file can't be opened: {0}"};
// The text of one of the notices above.
const TaggedText& NoticeText(control::StageMessage message);

// A move in words, "moving 7♥ from column 3 to a free cell, move 23": {0} the cards, {1} where
// from, {2} where to, {3} its place in the game's moves. Each place is worded for its side of the
// move, as languages decline them.
inline constexpr TaggedText kMoveWords{"txtMoveWords", "moving {0} {1} {2}, move {3}"};
// The same as a sentence of its own (the warning's question).
inline constexpr TaggedText kMoveSentence{"txtMoveSentence", "Moving {0} {1} {2}, move {3}."};
inline constexpr TaggedText kRunOfTwo{"txtRunOfTwo", "{0} with the card on it"};
inline constexpr TaggedText kRunOfMore{"txtRunOfMore", "{0} with the {1} cards on it"};
inline constexpr TaggedText kFromColumn{"txtFromColumn", "from column {0}"};
inline constexpr TaggedText kFromFreeCell{"txtFromFreeCell", "from a free cell"};
inline constexpr TaggedText kToColumn{"txtToColumn", "to column {0}"};
inline constexpr TaggedText kToFreeCell{"txtToFreeCell", "to a free cell"};
inline constexpr TaggedText kToFoundation{"txtToFoundation", "to a foundation"};
// The move that lost the game in the player's language, by one of the two forms above.
std::string MoveWords(const control::LosingMove& move, const TaggedText& form = kMoveWords);

// The play menu.
inline constexpr TaggedText kStats{"txtStats", "Stats"};
inline constexpr TaggedText kEasy{"txtEasy", "Easy"};
inline constexpr TaggedText kMedium{"txtMedium", "Medium"};
inline constexpr TaggedText kHard{"txtHard", "Hard"};
inline constexpr TaggedText kDailyChallenge{"txtDailyChallenge", "Daily Challenge"};
inline constexpr TaggedText kNumberedDeal{"txtNumberedDeal", "Numbered Deal"};
inline constexpr TaggedText kRestartGame{"txtRestartGame", "Restart This Game"};
inline constexpr TaggedText kSolveFromHere{"txtSolveFromHere", "Solve From Here"};
inline constexpr TaggedText kCopyPosition{"txtCopyPosition", "Copy position"};
inline constexpr TaggedText kCopyGame{"txtCopyGame", "Copy game"};
inline constexpr TaggedText kPaste{"txtPaste", "Paste"};

// The numbered-deal window.
inline constexpr TaggedText kNumberedDealTitle{"txtNumberedDealTitle", "NUMBERED DEAL"};
// The range is written into the text itself, so a change of the limits has to be made here by hand
// as well.
inline constexpr TaggedText kDealNumberHint{"txtDealNumberHint", "Type a deal number from 0 to 1000000"};
inline constexpr TaggedText kClose{"txtClose", "Close"};
inline constexpr TaggedText kDeal{"txtDeal", "Deal"};

}  // namespace ui::hud_texts
