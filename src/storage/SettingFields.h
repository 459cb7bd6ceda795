#pragma once

#include <string>

// Every field of the stored "Setting" record, in the order of the stored JSON. That order is the
// record's shape, which records already on disk are read by: it never changes, and a new field
// goes at the end. Each row is one of
//   OPTION(type, setting, stored, default)  a player option, `GameSettings::setting`, stored as
//                                           `stored`; a first start and a record without it take
//                                           `default`
//   STATE(type, setting, stored)            game state of `GameSettings` stored as it is; a first
//                                           start leaves it as it was
//   OWN(type, stored)                       filled and applied by PlayerPrefAPI's own rules (the
//                                           orientation and the calendar data)
//   SHAPE(type, stored)                     kept for the record's shape: written empty, never read
// The settings model, the record, its JSON names, saving, loading and the first start's defaults
// all follow this list, so a new option is one OPTION row here.
#define FC_SETTING_FIELDS(OPTION, STATE, OWN, SHAPE)                               \
  OPTION(bool, isSoundSet, isSoundSet, true)                                       \
  OPTION(bool, isAutoCompleteSet, isAutoCompleteSet, true)                         \
  OPTION(bool, isComulativeVegasSet, isComulativeVegasSet, false)                  \
  OPTION(bool, isOneCardSet, isOneCardSet, false)                                  \
  OPTION(bool, isAutoTapMoveSet, isAutoTapMoveSet, true)                           \
  OPTION(bool, isAutoHintSet, isAutoHintSet, true)                                 \
  OPTION(bool, isHandSet, isHandSet, false)                                        \
  SHAPE(bool, isScoreSet)                                                          \
  OPTION(bool, isMoveTimeSet, isMoveTimeSet, true)                                 \
  OPTION(bool, isEffectSet, isEffectSet, true)                                     \
  OPTION(bool, isCongratsScreenSet, isCongratsScreenSet, true)                     \
  OPTION(bool, isHighLightFreeCards, isHighLightFreeCards, true)                   \
  OPTION(int, visualPlayBackgroundSet, visualPlayBackgroundSet, 0)                 \
  STATE(bool, isCalendarGame, isCalendarGame)                                      \
  OPTION(bool, isStatusBar, isStatusBar, true)                                     \
  STATE(int, visualCardBacksSet, visualCardBacksSet)                               \
  OPTION(int, visualCardFace, visualCardFacesSet, 2)                               \
  OWN(int, orientationType)                                                        \
  OWN(std::string, data1)                                                          \
  OWN(std::string, data2)                                                          \
  OPTION(int, scoreComulativeVegasOne, scoreComulativeVegasOne, 0)                 \
  OPTION(int, scoreComulativeVegasThree, scoreComulativeVegasThree, 0)             \
  OPTION(int, cardSlot, cardSlot, 4)                                               \
  OPTION(int, danceCurrentCounter, danceCurrentCounter, 0)                         \
  /* Statistics moved to "StatsGame"; these stay in the record, always empty. */   \
  SHAPE(std::string, moves)                                                        \
  SHAPE(std::string, topScore)                                                     \
  SHAPE(std::string, gamesPlayed)                                                  \
  SHAPE(std::string, gamesWon)                                                     \
  SHAPE(std::string, winRate)                                                      \
  SHAPE(std::string, shortestTime)                                                 \
  SHAPE(std::string, currentWinningStreak)                                         \
  SHAPE(std::string, currentLosingStreak)                                          \
  SHAPE(std::string, maxWinningStreak)                                             \
  /* The HUD's mark of whether the position can still be won. */                   \
  OPTION(bool, isWinnableMarkSet, isWinnableMarkSet, true)                         \
  /* Cards no column can need any more go home by themselves after each move. */   \
  OPTION(bool, isSafeMovesHomeSet, isSafeMovesHomeSet, false)                      \
  /* The daily come-back reminders: none is set in the player's session unasked. */ \
  OPTION(bool, isDailyRemindersSet, isDailyRemindersSet, false)                    \
  /* The player has been asked once, after a first won daily challenge. */         \
  OPTION(bool, isRemindersAsked, isRemindersAsked, false)                          \
  /* A move that would lose a table proved winnable is held for the player's word. */ \
  OPTION(bool, isWarnLosingMoveSet, isWarnLosingMoveSet, false)                    \
  /* Card motion and the celebration: 0 off, 1 fast, 2 normal, 3 slow (MotionSpeed). */ \
  OPTION(int, motionSpeed, motionSpeed, 2)                                         \
  /* Places, moves, verdicts, windows and the result are spoken (a screen reader's players). */ \
  OPTION(bool, isSpokenFeedbackSet, isSpokenFeedbackSet, false)

// For the kinds of row a use of the list passes over.
#define FC_SETTING_SKIP(...)
