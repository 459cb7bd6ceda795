/*
 * Hosts the review prompts: the constructor hangs a prompt component and a rate-us controller on
 * nodes under the world's root, and the public calls pass to one or the other. The controller
 * reaches back through the links it was given: to this object for its dialogs, which go on the
 * window stack, and to OpenStorePage for the store page. That address leaves through openUrl, read
 * at the time of the call, so a hook replaced later is used too.
 */
#include "game/ReviewServices.h"

#include <utility>

#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/UrlOpener.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "shell/RateUsController.h"
#include "shell/ReviewPrompt.h"
#include "shell/VekoGameManager.h"
#include "ui/PopUpManager.h"

namespace game {

namespace {
constexpr const char* kTag = "Review";
}

ReviewServices::ReviewServices(platform::World& world, ui::PopUpManager& popUps, platform::IPrefStore& store,
                               StandardModules::RatingGate::TrustedClock trustedNow,
                               StandardModules::RatingGate::SettingsSource settings, bool countsLaunch)
    : popUps_(popUps), gate_(store, std::move(trustedNow), std::move(settings)) {
  // A failed open ends in a log warning; nothing is returned to the caller.
  openUrl = [](const std::string& address) {
    const platform::UrlOpener::Result opened = platform::UrlOpener().Open(address);
    if (!opened) platform::Log::Warning(kTag, "can't open " + address + ": " + opened.error);
  };
  platform::Node& root = world.Root();
  prompt_ = root.CreateChild("ReviewPrompt")->AddComponent<StandardModules::ReviewPrompt>(gate_, reviewService_);
  StandardModules::RateUsController::Links links;
  links.store = &store;
  links.dialogs = this;
  links.openStorePage = [this] { OpenStorePage(); };
  links.countsLaunch = countsLaunch;
  rateUs_ = root.CreateChild(StandardModules::RateUsController::kObjectName)
                ->AddComponent<StandardModules::RateUsController>(std::move(links));
}

// The nodes hang from the world's root, not from this object, so they are destroyed here, while
// gate_ and reviewService_, which the prompt was built on, still exist.
ReviewServices::~ReviewServices() {
  Expire();
  rateUs_->GetNode().Destroy();
  prompt_->GetNode().Destroy();
}

StandardModules::RatingGate::Settings ReviewServices::CurrentSettings() {
  StandardModules::RatingGate::Settings settings;
  settings.version = FREECELL_VERSION;
  // A running manager's version replaces the built-in one; without a manager, minCount and
  // checkRatingVersion keep the defaults of Settings.
  if (const shell::VekoGameManager* manager = shell::VekoGameManager::Instance()) {
    settings.minCount = manager->remote.values.ShowRateDialog;
    settings.checkRatingVersion = manager->remote.values.CheckRatingVersion;
    settings.version = manager->CurrentVersion;
  }
  return settings;
}

void ReviewServices::ShowRatePopup() { prompt_->ShowRatePopup(); }

void ReviewServices::OnReviewApp() { rateUs_->PopUpReviewApp(false); }

void ReviewServices::ShowRateUs() { rateUs_->PopUpReviewApp(true); }

bool ReviewServices::IsReviewDialogShowing() const { return popUps_.IsOpen(kDialogTemplate); }

void ReviewServices::ShowReviewDialog(const std::string& title, const std::string& text,
                                      const std::vector<StandardModules::ReviewButton>& buttons) {
  std::vector<ui::ResultButtonData> data;
  for (const auto& button : buttons) data.emplace_back(button.name, button.color, button.action);
  popUps_.ShowDialog(title, text, data);
}

void ReviewServices::CloseReviewDialog() {
  // Only the review dialog itself: another window on top stays.
  const std::vector<std::string> open = popUps_.OpenWindows();
  // The last entry is the top window: with DialogPref lying under another window, or with no
  // window open, nothing is closed.
  if (!open.empty() && open.back() == kDialogTemplate) popUps_.Close();
}

void ReviewServices::OpenStorePage() const {
  const shell::VekoGameManager* manager = shell::VekoGameManager::Instance();
  // With an empty openUrl the request is dropped.
  if (openUrl) openUrl(manager ? manager->GetGameRatingLink() : platform::product::StorePageUrl());
}

}  // namespace game
