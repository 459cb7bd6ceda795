/*
 * Pairs each English window text with the tag that names it for translation, and declares the
 * functions that connect labels to those tags. The English text is more than a default: Tag
 * searches the list from All for exactly what a label reads, so the wording, capitals and line
 * breaks here are also the lookup key. A label should therefore be made with the constant, not
 * with a copy of its words. A constant can be found by Tag only if Build in the .cpp lists it. The
 * places {0}, {1} and {2} stand for values filled in later, so a filled text no longer equals its
 * entry.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/widgets/Localize.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

// The texts of the windows, by tag, in English; the windows show them in the player's language.
namespace ui::window_texts {

using widgets::TaggedText;

// Settings.
inline constexpr TaggedText kSettingsTitle{"txtSettingsTitle", "SETTINGS"};
// The constants are inline constexpr, so the header can be included in many sources and they still
// share one object for each text.
inline constexpr TaggedText kSound{"txtSound", "Sound"};
inline constexpr TaggedText kTapToMove{"txtTapToMove", "Tap to move"};
inline constexpr TaggedText kAutoHints{"txtAutoHints", "Automatic hints"};
inline constexpr TaggedText kDimLocked{"txtDimLocked", "Dim locked cards"};
inline constexpr TaggedText kEffects{"txtEffects", "Effects"};
inline constexpr TaggedText kShowMovesTime{"txtShowMovesTime", "Show moves and time"};
inline constexpr TaggedText kLeftHanded{"txtLeftHanded", "Left-handed"};
inline constexpr TaggedText kAutoCompletion{"txtAutoCompletion", "Automatic completion"};
inline constexpr TaggedText kWinnabilityMark{"txtWinnabilityMark", "Winnability mark"};
inline constexpr TaggedText kSafeMovesHome{"txtSafeMovesHome", "Safe moves home"};
inline constexpr TaggedText kDailyReminders{"txtDailyReminders", "Daily reminders"};
// Differs from kDailyReminders only in its capitals. The lookup minds case, so "Daily reminders"
// leads to txtDailyReminders and "DAILY REMINDERS" to this tag, and each can have its own
// translation. The other pairs of a name and a title in capitals work the same way, such as
// kStatistics and kStatisticsTitle.
inline constexpr TaggedText kRemindersQuestionTitle{"txtRemindersQuestionTitle", "DAILY REMINDERS"};
// The \n is part of the text and so of the lookup key: a label with the same words broken
// elsewhere is not matched.
inline constexpr TaggedText kRemindersQuestionText{
    "txtRemindersQuestionText", "Would you like a reminder each day\nwhen a new daily challenge is ready?"};
inline constexpr TaggedText kRemindMe{"txtRemindMe", "Remind me"};
inline constexpr TaggedText kWarnLosingMove{"txtWarnLosingMove", "Warn before a losing move"};
inline constexpr TaggedText kMotionSpeed{"txtMotionSpeed", "Motion speed"};
// Tag sees only the text and not where the label stands, so labels that all read "Off" share one
// tag. If the word needs another translation elsewhere, that label has to be given its tag
// directly through widgets::Localize, because a second entry with the same English text would
// never be reached by the search.
inline constexpr TaggedText kMotionOff{"txtMotionOff", "Off"};
inline constexpr TaggedText kMotionFast{"txtMotionFast", "Fast"};
inline constexpr TaggedText kMotionNormal{"txtMotionNormal", "Normal"};
inline constexpr TaggedText kMotionSlow{"txtMotionSlow", "Slow"};
inline constexpr TaggedText kSpokenFeedback{"txtSpokenFeedback", "Spoken feedback"};
inline constexpr TaggedText kFreeCells{"txtFreeCells", "Free cells"};
inline constexpr TaggedText kOrientation{"txtOrientation", "Orientation"};
inline constexpr TaggedText kPortrait{"txtPortrait", "Portrait"};
inline constexpr TaggedText kLandscape{"txtLandscape", "Landscape"};
inline constexpr TaggedText kTable{"txtTable", "Table"};
inline constexpr TaggedText kCardBack{"txtCardBack", "Card back"};
inline constexpr TaggedText kCardFaces{"txtCardFaces", "Card faces"};
inline constexpr TaggedText kResetScore{"txtResetScore", "Reset Score"};
inline constexpr TaggedText kStatistics{"txtStatistics", "Statistics"};
// kPrivacyText and kPrivacyTextDesktop quote this caption in their sentences. If it is reworded,
// both messages have to follow, or they will tell the player to press a button that isn't there.
inline constexpr TaggedText kPrivacyPolicy{"txtPrivacyPolicy", "Privacy Policy"};
inline constexpr TaggedText kFeedback{"txtFeedback", "Feedback"};
inline constexpr TaggedText kBack{"txtBack", "Back"};
inline constexpr TaggedText kChangeSettingTitle{"txtChangeSettingTitle", "CHANGE SETTING"};
inline constexpr TaggedText kChangeSettingText{"txtChangeSettingText", "It will end your current game.\nAre you sure?"};
// "Ok" here and "OK" in kOK are two entries with two tags, since the lookup minds case. Writing
// one where the other is meant still finds a tag, but the wrong one, and no warning is logged.
inline constexpr TaggedText kConfirm{"txtConfirm", "Ok"};
inline constexpr TaggedText kCancel{"txtCancel", "Cancel"};
inline constexpr TaggedText kResetScoreTitle{"txtResetScoreTitle", "RESET CUMULATIVE SCORE"};
inline constexpr TaggedText kResetScoreText{"txtResetScoreText", "Delete current cumulative scores.\nAre you sure?"};
// The tag does not follow the constant's name here: it is txtPrivacyPolicyMessage, and
// kFeedbackText likewise has txtFeedbackMessage. Search for the tag itself when looking for its
// translations.
inline constexpr TaggedText kPrivacyText{
    "txtPrivacyPolicyMessage", "Continue to view Privacy Policy?\n\nTap 'Privacy Policy' to launch the Browser app and view."};
inline constexpr TaggedText kFeedbackTitle{"txtFeedbackTitle", "We appreciate your feedback"};
inline constexpr TaggedText kFeedbackText{
    "txtFeedbackMessage",
    "Your feedback is very important to us!\n\nTap 'Write Email' to launch the Mail app to send us feedback"};
// The same two messages as the desktop puts them: a click, and the programs it opens.
inline constexpr TaggedText kPrivacyTextDesktop{
    "txtPrivacyPolicyMessageDesktop", "Continue to view Privacy Policy?\n\nClick 'Privacy Policy' to open it in your web browser."};
// Needs its own tag beside kFeedbackText because the English differs; with a shared tag, both
// platforms would show the same translated sentence.
inline constexpr TaggedText kFeedbackTextDesktop{
    "txtFeedbackMessageDesktop",
    "Your feedback is very important to us!\n\nClick 'Write Email' to write to us from your mail program."};
// Quoted by name in kFeedbackText and kFeedbackTextDesktop, which have to change along with it.
inline constexpr TaggedText kWriteEmail{"txtWriteEmail", "Write Email"};
inline constexpr TaggedText kCantChangeTitle{"txtCantChangeTitle", "CAN NOT BE CHANGED!"};
inline constexpr TaggedText kCantChangeText{
    "txtCantChangeText", "You cannot change the score\nor draw method\nin the middle of Daily Challenge."};

// Statistics.
inline constexpr TaggedText kStatisticsTitle{"txtStatisticsTitle", "STATISTICS"};
inline constexpr TaggedText kEasyCaps{"txtEasyCaps", "EASY"};
inline constexpr TaggedText kMediumCaps{"txtMediumCaps", "MEDIUM"};
inline constexpr TaggedText kHardCaps{"txtHardCaps", "HARD"};
inline constexpr TaggedText kPlayed{"txtPlayed", "Played"};
inline constexpr TaggedText kWon{"txtWon", "Won"};
inline constexpr TaggedText kWinRate{"txtWinRate", "Win rate"};
inline constexpr TaggedText kBestTime{"txtBestTime", "Best time"};
inline constexpr TaggedText kFewestMoves{"txtFewestMoves", "Fewest moves"};
inline constexpr TaggedText kCrowns{"txtCrowns", "Crowns"};
inline constexpr TaggedText kTrophies{"txtTrophies", "Trophies"};
inline constexpr TaggedText kResetStats{"txtResetStats", "Reset Stats"};
inline constexpr TaggedText kResetStatsTitle{"txtResetStatsTitle", "RESET STATS"};
inline constexpr TaggedText kResetStatsText{"txtResetStatsText", "Delete all stats data.\nAre you sure?"};

// The history page of the statistics window.
inline constexpr TaggedText kHistory{"txtHistory", "History"};
inline constexpr TaggedText kHistoryTitle{"txtHistoryTitle", "HISTORY"};
// Just the word a window shows; the list of the texts is the function All below.
inline constexpr TaggedText kAll{"txtAll", "All"};
inline constexpr TaggedText kLost{"txtLost", "Lost"};
inline constexpr TaggedText kSolved{"txtSolved", "Solved"};
// The deal a row names (the HUD's "Deal" is the verb of its button).
inline constexpr TaggedText kDealColumn{"txtDealColumn", "Deal"};
inline constexpr TaggedText kResult{"txtResult", "Result"};
inline constexpr TaggedText kAttempts{"txtAttempts", "Attempts"};
inline constexpr TaggedText kWins{"txtWins", "Wins"};
inline constexpr TaggedText kBestScore{"txtBestScore", "Best score"};
// The 50 is written into the text and not filled in, so changing how many games are listed means
// changing this text and its translations too.
inline constexpr TaggedText kRecentWins{"txtRecentWins", "Last 50 won games"};
inline constexpr TaggedText kNoGames{"txtNoGames", "No finished games yet"};
inline constexpr TaggedText kNoWins{"txtNoWins", "No won games yet"};
inline constexpr TaggedText kReplay{"txtReplay", "Replay"};

// The result and win windows, and what the controller offers in them.
inline constexpr TaggedText kYouWon{"txtYouWon", "YOU WON!"};
inline constexpr TaggedText kGameOver{"txtGameOver", "GAME OVER"};
inline constexpr TaggedText kThisGame{"txtThisGame", "THIS GAME"};
inline constexpr TaggedText kBest{"txtBest", "BEST"};
inline constexpr TaggedText kScore{"txtScore", "Score"};
inline constexpr TaggedText kTime{"txtTime", "Time"};
inline constexpr TaggedText kMoves{"txtMoves", "Moves"};
inline constexpr TaggedText kNewBestTime{"txtNewBestTime", "NEW BEST TIME!"};
inline constexpr TaggedText kNewBestScore{"txtNewBestScore", "NEW BEST SCORE!"};
inline constexpr TaggedText kNewFewestMoves{"txtNewFewestMoves", "NEW FEWEST MOVES!"};
inline constexpr TaggedText kNewRecords{"txtNewRecords", "NEW RECORDS!"};
inline constexpr TaggedText kNewMark{"txtNewMark", "NEW!"};
// Under a finished game's figures: the player's bests on its deal, and the solver's count.
inline constexpr TaggedText kBestOnDeal{"txtBestOnDeal", "Your best on deal {0}: {1} moves in {2}."};
// Here {0} takes the day in place of a deal number, while {1} stays the number of moves and {2}
// the time, as in kBestOnDeal.
inline constexpr TaggedText kBestOnDaily{"txtBestOnDaily", "Your best on the daily challenge of {0}: {1} moves in {2}."};
// Has the same places in the same order as kBestOnDeal, so one set of values fits either: deal 617
// won in 90 moves and 4:05 reads "New best on deal 617: 90 moves in 4:05!". A translation may move
// the places around in its sentence but must keep their numbers.
inline constexpr TaggedText kNewBestOnDeal{"txtNewBestOnDeal", "New best on deal {0}: {1} moves in {2}!"};
inline constexpr TaggedText kNewBestOnDaily{"txtNewBestOnDaily",
                                            "New best on the daily challenge of {0}: {1} moves in {2}!"};
inline constexpr TaggedText kShortestKnown{"txtShortestKnown", "Shortest known: {0}"};
inline constexpr TaggedText kEveryCardHome{"txtEveryCardHome", "Every card is home"};
inline constexpr TaggedText kNewGame{"txtNewGame", "New Game"};
inline constexpr TaggedText kReplayDeal{"txtReplayDeal", "Replay this deal"};
inline constexpr TaggedText kRestart{"txtRestart", "Restart"};
inline constexpr TaggedText kExitSolutionTitle{"txtExitSolutionTitle", "EXIT FROM SOLUTION"};
inline constexpr TaggedText kExitSolutionText{"txtExitSolutionText", "Would you like to retry this game?"};
// The warning before a losing move; its text names the move.
inline constexpr TaggedText kLosingMoveTitle{"txtLosingMoveTitle", "This move loses the game"};
inline constexpr TaggedText kPlayIt{"txtPlayIt", "Play it"};
inline constexpr TaggedText kTakeItBack{"txtTakeItBack", "Take it back"};

// Notices of the start-up, and the review pop-up.
inline constexpr TaggedText kOK{"txtOK", "OK"};
inline constexpr TaggedText kSavedDataTitle{"txtSavedDataTitle", "SAVED DATA"};
// {0} takes the name the unreadable data was kept under, and stands on a line of its own, which
// leaves room for a long one.
inline constexpr TaggedText kSavedDataText{
    "txtSavedDataText", "Your saved data could not be read.\nIt was kept aside as\n{0}\nand the game starts afresh."};
inline constexpr TaggedText kCantSaveTitle{"txtCantSaveTitle", "CAN'T SAVE"};
inline constexpr TaggedText kCantSaveText{
    "txtCantSaveText",
    "Your progress can't be saved just now.\nYou can go on playing: the game\nkeeps trying with every move."};
inline constexpr TaggedText kReviewTitle{"txtReviewTitle", "REVIEW THIS GAME"};
// The game's name is written into the sentence and is not a place to fill, so a change of name has
// to be made here and in the translations.
inline constexpr TaggedText kReviewText{
    "txtReviewText", "Thanks for playing\n'Freecell'.\nIf you like this game, please write\nsome review for us!"};
inline constexpr TaggedText kRateUs{"txtRateUs", "Rate Us"};
inline constexpr TaggedText kLater{"txtLater", "Later"};
inline constexpr TaggedText kRateDeclined{"txtRateDeclined", "No, thanks"};

// The manual.
inline constexpr TaggedText kHowToPlay{"txtHowToPlay", "HOW TO PLAY"};
inline constexpr TaggedText kControls{"txtControls", "Controls"};
inline constexpr TaggedText kScoring{"txtScoring", "Scoring"};
inline constexpr TaggedText kTips{"txtTips", "Tips"};
// Differs from kReviewTitle only in case: this is the manual's entry, the other the heading of the
// review pop-up.
inline constexpr TaggedText kReviewThisGame{"txtReviewThisGame", "Review This Game"};

// The picture choosers.
inline constexpr TaggedText kCardBackTitle{"txtCardBackTitle", "CARD BACK"};
inline constexpr TaggedText kCardFacesTitle{"txtCardFacesTitle", "CARD FACES"};
inline constexpr TaggedText kTableTitle{"txtTableTitle", "TABLE"};

// The daily-challenge calendar and its windows.
inline constexpr TaggedText kCollection{"txtCollection", "Collection"};
inline constexpr TaggedText kNickname{"txtNickname", "Nickname"};
inline constexpr TaggedText kMonthlyProgress{"txtMonthlyProgress", "MONTHLY PROGRESS"};
inline constexpr TaggedText kReturnToCalendar{"txtReturnToCalendar", "Return to Callendar"};
inline constexpr TaggedText kEnterNickname{"txtEnterNickname", "Enter Your Nickname"};
inline constexpr TaggedText kEnterHere{"txtEnterHere", "Enter here..."};
// Spells out which characters a nickname may have, so it has to change together with the check
// that refuses one.
inline constexpr TaggedText kNicknameRefused{"txtNicknameRefused", "Use only letters A-Z and digits 0-9, no spaces."};
inline constexpr TaggedText kSave{"txtSave", "Save"};

// Every text a window shows, the HUD's that windows repeat among them, and the calendar's month
// and day names in each form the calendar writes them.
const std::vector<TaggedText>& All();

// A label made with one of those texts shows it in the player's language.
void Tag(platform::Text* label);
// The same for a button's caption (and its shadow) and a panel's title.
void Tag(UiButton* button);
// Looks for a child named "Title" and treats its Text as Tag treats a label. A null panel, or one
// without such a child, is passed over without a warning, so a renamed title node simply stays in
// English.
void TagTitle(platform::Node* panel);
// A label the code writes with any of those texts (a heading, a dialog's message, a month).
void Follow(platform::Text* label);

}  // namespace ui::window_texts
