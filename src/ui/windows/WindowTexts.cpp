/*
 * Keeps the windows' English texts with their tags in one list and finds the tag of a label by the
 * text it shows. Build makes the list on the first call of All, from the constants of the headers
 * and the calendar names generated here. The Tag functions look up what a label or button reads
 * and hand the tag to widgets::Localize, so they must run while the English text is still showing.
 * A text that isn't in the list is only logged. Follow passes on the whole list instead of
 * searching it.
 */
#include "ui/windows/WindowTexts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>

#include "daily/CalendarIOManager.h"
#include "daily/CalendarTexts.h"
#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "ui/hud/HUDTexts.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/Widgets.h"

namespace ui::window_texts {
namespace {

constexpr const char* kLogTag = "[Localization] ";

// The calendar's month and weekday names, in the forms it writes them: "DECEMBER 2026" over
// the month, "December 25" for a day, "DEC 2026" in the collection, "MON" over a column.
void AddCalendarTexts(std::vector<TaggedText>& texts) {
  // A deque leaves its strings in place when push_back adds more, so the c_str pointers in the
  // list stay valid; a growing vector would move the strings, and short ones take their characters
  // along. It is complete before the static list in All is, so it is also destroyed after it.
  static std::deque<std::string> storage;  // the generated tags and texts live as long as the list
  const auto add = [&](std::string tag, std::string text) {
    storage.push_back(std::move(tag));
    // Taken before the next push_back, after which back() is the text and no longer the tag.
    const char* t = storage.back().c_str();
    storage.push_back(std::move(text));
    texts.push_back({t, storage.back().c_str()});
  };
  for (std::size_t m = 0; m < daily::CalendarIOManager::monthName.size(); ++m) {
    const std::string& name = daily::CalendarIOManager::monthName[m];
    const std::string n = std::to_string(m + 1);
    // For December m is 11 and n is "12": txtMonthTitle12 "DECEMBER {0}", txtMonthDay12 "December
    // {0}", txtMonthShort12 "DEC {0}". A name of three letters gives the title and the short form
    // equal texts, and Find then stops at the title, added first.
    add("txtMonthTitle" + n, daily::CalendarTexts::Upper(name) + " {0}");
    add("txtMonthDay" + n, name + " {0}");
    add("txtMonthShort" + n, daily::CalendarTexts::Upper(name.substr(0, 3)) + " {0}");
  }
  for (const char* day : {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"}) {
    // Adding 32 makes an ASCII capital small: "MON" keeps 'M', turns 'O' (79) into 'o' (111) and
    // 'N' (78) into 'n' (110), giving txtWeekdayMon.
    std::string tag = std::string("txtWeekday") + day[0] + static_cast<char>(day[1] + 32) + static_cast<char>(day[2] + 32);
    add(std::move(tag), day);
  }
}

std::vector<TaggedText> Build() {
  using namespace hud_texts;
  // A name declared both here and in hud_texts means the window's own, because the inner namespace
  // is searched first.
  std::vector<TaggedText> texts{
      kSettingsTitle, kSound, kTapToMove, kAutoHints, kDimLocked, kEffects, kShowMovesTime, kLeftHanded,
      kAutoCompletion, kWinnabilityMark, kSafeMovesHome, kDailyReminders, kRemindersQuestionTitle,
      kRemindersQuestionText, kRemindMe, kFreeCells, kOrientation, kPortrait, kLandscape, kAuto,
      kAutoCompletion, kWinnabilityMark, kSafeMovesHome, kWarnLosingMove, kMotionSpeed, kMotionOff, kMotionFast,
      kMotionNormal, kMotionSlow, kSpokenFeedback, kFreeCells, kOrientation, kPortrait, kLandscape, kAuto,
      kTable, kCardBack, kCardFaces, kResetScore, kStatistics, kRules, kPrivacyPolicy, kFeedback, kBack,
      kChangeSettingTitle, kChangeSettingText, kConfirm, kCancel, kResetScoreTitle, kResetScoreText, kPrivacyText,
      kFeedbackTitle, kFeedbackText, kPrivacyTextDesktop, kFeedbackTextDesktop, kWriteEmail, kCantChangeTitle, kCantChangeText,
      kStatisticsTitle, kEasyCaps, kMediumCaps, kHardCaps, kPlayed, kWon, kWinRate, kBestTime, kFewestMoves, kCrowns,
      kTrophies, kResetStats, kResetStatsTitle, kResetStatsText,
      kHistory, kHistoryTitle, kAll, kLost, kSolved, kDealColumn, kResult, kAttempts, kWins, kBestScore, kRecentWins,
      kNoGames, kNoWins, kReplay,
      kYouWon, kGameOver, kThisGame, kBest, kScore, kTime, kMoves, kNewBestTime, kEveryCardHome, kNewGame, kReplayDeal,
      kRestart, kExitSolutionTitle, kExitSolutionText, kDealNumber, kDailyDeal,
      kBestOnDeal, kBestOnDaily, kNewBestOnDeal, kNewBestOnDaily, kShortestKnown,
      kOK, kClose, kSavedDataTitle, kSavedDataText, kCantSaveTitle, kCantSaveText, kReviewTitle, kReviewText, kRateUs,
      kLater, kRateDeclined,
      kHowToPlay, kControls, kScoring, kDailyChallenge, kTips, kReviewThisGame,
      kCardBackTitle, kCardFacesTitle, kTableTitle,
      kPlay, kSettings, kCollection, kNickname, kMonthlyProgress, kReturnToCalendar, kEnterNickname, kEnterHere,
      kNicknameRefused, kSave,
  };
  AddCalendarTexts(texts);
  return texts;
}

}  // namespace

const std::vector<TaggedText>& All() {
  static const std::vector<TaggedText> texts = Build();
  return texts;
}

namespace {

bool HasLetter(const std::string& text) {
  // Bytes of 0x80 and up belong to letters of other scripts.
  return std::any_of(text.begin(), text.end(), [](char c) {
    // std::isalpha is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast.
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
  });
}

// Compares whole strings, case included, and returns the first match or null. "DECEMBER 2026" does
// not match the entry "DECEMBER {0}". The pointer stays valid because the list never changes once
// built.
const TaggedText* Find(const std::string& text) {
  const auto& all = All();
  const auto it = std::find_if(all.begin(), all.end(), [&](const TaggedText& t) { return text == t.text; });
  return it == all.end() ? nullptr : &*it;
}

}  // namespace

void Tag(platform::Text* label) {
  // A number or a symbol ("4", "x") reads the same in every language.
  if (label == nullptr || !HasLetter(label->String())) return;
  if (const TaggedText* found = Find(label->String())) {
    widgets::Localize(label, found->tag);
  } else {
    platform::Log::Warning(kLogTag, "no tag for the window text \"" + label->String() + "\"");
  }
}

// Localizes the button, not just the caption it read. Unlike the label version it doesn't skip
// captions without letters, so a caption of digits alone that isn't in the list is logged.
void Tag(UiButton* button) {
  platform::Text* caption = button ? widgets::Caption(&button->GetNode()) : nullptr;
  if (caption == nullptr) return;
  if (const TaggedText* found = Find(caption->String())) {
    widgets::Localize(button, found->tag);
  } else {
    platform::Log::Warning(kLogTag, "no tag for the button \"" + caption->String() + "\"");
  }
}

void TagTitle(platform::Node* panel) {
  // A child without a Text is left to Tag, which returns on null.
  if (platform::Node* title = panel ? panel->FindChild("Title") : nullptr) Tag(title->GetComponent<platform::Text>());
}

void Follow(platform::Text* label) { widgets::LocalizeCodeTexts(label, All()); }

}  // namespace ui::window_texts
