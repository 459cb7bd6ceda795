// The come-back reminders show the loading tips in the player's language. The schedule refuses
// a text past its limit, and one refused reminder ends the scheduling of the rest, so every
// language's tips must fit it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/ProductSettings.h"
#include "platform/Resources.h"
#include "services/localization/LocalizationSettings.h"
#include "services/localization/StringTable.h"
#include "services/notifications/NotificationsManager.h"
#include "services/notifications/ReminderSchedule.h"
#include "shell/LoadingTips.h"

namespace shell::testing {
namespace {

using services::localization::LocalizationSettings;
using services::localization::StringTable;
using services::notifications::NotificationsManager;
using services::notifications::ReminderSchedule;

TEST(ReminderTextsTest, EveryLanguagesRemindersFitTheSchedule) {
  platform::Resources resources;
  std::string error;
  const auto catalogue = LocalizationSettings::Parse(resources.Text("settings/LocalizationSettings.json"), error);
  ASSERT_TRUE(catalogue) << error;
  const auto delivery = services::notifications::ParseLocalTime("2026-01-01 09:00:00");
  ASSERT_TRUE(delivery);
  for (const auto& language : catalogue->localizedLanguages) {
    SCOPED_TRACE(language.languageCode);
    const auto table = StringTable::Parse(resources.Text(language.localizedTextFile), error);
    ASSERT_TRUE(table) << error;
    ReminderSchedule schedule;
    int day = 0;
    for (const auto& tip : LoadingTips::Tagged()) {
      const auto text = table->Find(tip.tag);
      ASSERT_TRUE(text) << tip.tag;
      EXPECT_LE(text->size(), ReminderSchedule::kMaxTextBytes) << tip.tag;
      const std::string type = NotificationsManager::kMissYouDayTypePrefix + std::to_string(++day);
      EXPECT_NO_THROW(schedule.Put({schedule.TakeId(), type, platform::product::kName, *text,
                                    NotificationsManager::kReminderChannel, *delivery + std::chrono::days(day), 0}))
          << tip.tag;
    }
    // What is written is read back whole at the next start.
    std::string written;
    ASSERT_NO_THROW(written = schedule.Serialize());
    EXPECT_EQ(ReminderSchedule::Parse(written), schedule);
  }
}

}  // namespace
}  // namespace shell::testing
