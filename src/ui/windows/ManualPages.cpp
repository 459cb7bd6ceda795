/*
 * Holds the manual's texts in one constant table and looks a page up by its template name. Find
 * walks the table that All returns, so a page added there is found without further code. The
 * English wording sits in the table, while the string-table tags are derived from the template
 * name.
 */
#include "ui/windows/ManualPages.h"

namespace ui {

// The table is built on the first call and kept until the program ends, so it can be asked for
// even while other statics are being set up. Since the vector is const, references and pointers to
// its pages stay valid.
const std::vector<ManualPage>& ManualPages::All() {
  // Each entry gives template name, title and text, in the order of ManualPage's fields. Renaming
  // a template also renames its tags: "RulePref" yields "txtRulePrefTitle" and "txtRulePrefText".
  // Adjacent literals join with nothing between them, so a line broken in mid-sentence needs its
  // trailing space. Figures in the texts can be checked by hand: four columns of seven and four of
  // six make 52 cards, and two free cells with one empty column move (2 + 1) * 2 = 6 cards.
  static const std::vector<ManualPage> pages = {
      {"RulePref", "RULES",
       "All 52 cards are dealt face up into eight columns: seven cards in each of the first four "
       "columns, six in the other four.\n\n"
       "Build the four foundations up by suit, from Ace to King. When every card is home, you win.\n\n"
       "- The last card of a column can go to a foundation, to a free cell, or onto a card one rank "
       "higher of the other colour (a red 6 on a black 7).\n"
       "- Each of the four free cells holds one card.\n"
       "- Any card or run can go to an empty column.\n"
       "- A run moves as a whole when there is room for it: (free cells + 1), doubled for every "
       "empty column.\n\n"
       "Almost every deal can be won. Think ahead!"},
      {"ControlPref", "CONTROLS",
       "Touch or mouse\n"
       "- Drag a card or a run and drop it where it should go.\n"
       "- Tap a card to send it to its best place.\n"
       "- Play: new game (Easy, Medium, Hard), daily challenge, numbered deal, restart, statistics.\n"
       "- Undo takes back your last move; Redo plays it again. Hint shows a good move.\n"
       "- When all cards are free, Auto finishes the game for you.\n\n"
       "Keyboard\n"
       "- 1-8: a column; A-D or Q, W, E, R: a free cell; H: the foundations\n"
       "- Press a place to select it (its cards light up), then the place to move them to; press it again "
       "to let it go\n"
       "- Space: tap the selected card\n"
       "- H with nothing selected: hint\n"
       "- Ctrl+Z: undo\n"
       "- Ctrl+Y or Ctrl+Shift+Z: redo\n"
       "- L or a press on the LOST mark: show the move that lost the game\n"
       "- Ctrl+L or Rewind: back to the last winnable position\n"
       "- Settings, Warn before a losing move: the game asks before a move that would lose a winnable game\n"
       "- F2 or Ctrl+N: new game of the current difficulty\n"
       "- Ctrl+R: restart this game\n"
       "- M: card waterfall\n"
       "- I: say the moves, time and score aloud (spoken feedback)\n"
       "- Escape: back, close a window"},
      {"ScoringPref", "SCORING",
       "- A card that reaches a foundation for the first time: +10\n"
       "- A card placed on a column for the first time: +5\n"
       "- A card's first move to a free cell: +5 (once per card)\n"
       "- Every 10 seconds of play: -2\n"
       "- Undo takes back the points of the move.\n\n"
       "Winning adds a time bonus of 10000 divided by your time in seconds: win in 40 seconds and "
       "earn 250 more.\n\n"
       "The statistics keep your best score, shortest time and fewest moves for each difficulty."},
      {"DailyPref", "DAILY CHALLENGE",
       "Every day brings a new deal, the same for everyone. Open it from Play, Daily Challenge.\n\n"
       "Win a day's deal to mark it with a crown. Each month collects its crowns: the more days you "
       "win, the better that month's medal - bronze, silver or gold.\n\n"
       "A month with ten or more crowns also earns a trophy. Your crowns and trophies are shown on "
       "the statistics page.\n\n"
       "A daily game you leave is kept, so you can finish it later."},
      {"TipsPref", "TIPS",
       "- Free the Aces and Twos early: they block the cards above them.\n"
       "- Keep free cells empty as long as you can; each one lets you move one more card, and each "
       "empty column doubles what you can move.\n"
       "- An empty column is worth more than a free cell.\n"
       "- Before filling the last free cell, look for another way.\n"
       "- Build long runs in the columns to move them in one go later.\n"
       "- Stuck? Hint shows a move, and Undo lets you try another path.\n"
       "- Numbered deals let you replay a deal you liked, or compare with friends."},
  };
  return pages;
}

// Returns a pointer into the shared table, which the caller must not delete.
const ManualPage* ManualPages::Find(const std::string& templateName) {
  for (const ManualPage& page : All()) {
    // The match is exact, case included, and the first one wins, so template names have to stay
    // unique.
    if (page.templateName == templateName) return &page;
  }
  return nullptr;
}

}  // namespace ui
