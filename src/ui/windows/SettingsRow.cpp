#include "ui/windows/SettingsRow.h"

#include <array>

#include "control/stage/IStageSettings.h"
#include "storage/GameSettings.h"
#include "table/ITableLook.h"
#include "ui/WindowServices.h"
#include "ui/windows/WindowTexts.h"

namespace ui {
namespace {

using storage::GameSettings;

void ShowLook(GameSettings &, const WindowServices &services) {
  if (services.tableLook)
    services.tableLook->UpdateViewSettings();
}

void ShowDimming(GameSettings &, const WindowServices &services) {
  if (services.tableLook)
    services.tableLook->HighLightFreeCards();
}

// The free cells stand on the side of the playing hand.
void ShowHand(GameSettings &, const WindowServices &services) {
  if (!services.tableLook)
    return;
  services.tableLook->UpdateViewSettings();
  services.tableLook->VisibleSlotFreeCell();
}

// Turned on over a table whose cards are all open, the button shows without
// another move.
void OfferAutoComplete(GameSettings &, const WindowServices &services) {
  if (services.stage)
    services.stage->ButtonAutoComplete();
}

// The game carries the switch out (its timers set or all taken away) with its
// next frame; a player who chose here is not asked again after a won daily
// challenge.
void KeepRemindersAnswer(GameSettings &settings, const WindowServices &) {
  settings.isRemindersAsked = true;
}

namespace texts = window_texts;

const std::array kRows{
    SettingsRow{"Sound", texts::kSound, &GameSettings::isSoundSet, nullptr},
    SettingsRow{"TapToMove", texts::kTapToMove, &GameSettings::isAutoTapMoveSet,
                nullptr},
    SettingsRow{"AutoHint", texts::kAutoHints, &GameSettings::isAutoHintSet,
                nullptr},
    SettingsRow{"HighLight", texts::kDimLocked,
                &GameSettings::isHighLightFreeCards, &ShowDimming},
    SettingsRow{"Effects", texts::kEffects, &GameSettings::isEffectSet,
                nullptr},
    SettingsRow{"ViewScore", texts::kShowMovesTime,
                &GameSettings::isMoveTimeSet, &ShowLook},
    SettingsRow{"LeftHand", texts::kLeftHanded, &GameSettings::isHandSet,
                &ShowHand},
    SettingsRow{"AutoComplete", texts::kAutoCompletion,
                &GameSettings::isAutoCompleteSet, &OfferAutoComplete},
    SettingsRow{"WinnableMark", texts::kWinnabilityMark,
                &GameSettings::isWinnableMarkSet, nullptr},
    SettingsRow{"SafeMovesHome", texts::kSafeMovesHome,
                &GameSettings::isSafeMovesHomeSet, nullptr},
    SettingsRow{"WarnLosingMove", texts::kWarnLosingMove,
                &GameSettings::isWarnLosingMoveSet, nullptr},
    SettingsRow{"DailyReminders", texts::kDailyReminders,
                &GameSettings::isDailyRemindersSet, &KeepRemindersAnswer},
    SettingsRow{"SpokenFeedback", texts::kSpokenFeedback,
                &GameSettings::isSpokenFeedbackSet, nullptr},
};

} // namespace

std::span<const SettingsRow> SettingsRow::All() { return kRows; }

} // namespace ui
