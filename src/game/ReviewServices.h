#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Lifetime.h"
#include "shell/IInAppReviewService.h"
#include "shell/IReviewDialogs.h"
#include "shell/RatingGate.h"

namespace platform {
class IPrefStore;
class World;
}  // namespace platform
namespace ui {
class PopUpManager;
}
namespace StandardModules {
class RateUsController;
class ReviewPrompt;
}  // namespace StandardModules

namespace game {

// The review prompts in the scene: the gate asked after every completed game with the in-app
// review it allows (which the desktop lacks), and the rate-us pop-up counted at every start and
// offered by the manual (a start that is no launch, as the command-line player's, neither counts
// nor offers it). Its dialog goes through the window stack; "Rate Us" opens the game's
// page in the software centre.
// A Lifetime, so the hooks the game hands the controller and the window stack go quiet with it.
class ReviewServices : public StandardModules::IReviewDialogs, public platform::Lifetime {
 public:
  static constexpr const char* kDialogTemplate = "DialogPref";

  ReviewServices(platform::World& world, ui::PopUpManager& popUps, platform::IPrefStore& store,
                 StandardModules::RatingGate::TrustedClock trustedNow,
                 StandardModules::RatingGate::SettingsSource settings, bool countsLaunch);
  ~ReviewServices() override;
  ReviewServices(const ReviewServices&) = delete;
  ReviewServices& operator=(const ReviewServices&) = delete;

  // The application object's remote values and version when it runs; else the game's defaults:
  // the application version, five checks, and a rated version blocks further prompts.
  static StandardModules::RatingGate::Settings CurrentSettings();

  // The gate reads the remote values as they stand after the last configuration load.
  bool CheckGate() {
    gate_.UpdateRateParms();
    return gate_.Check();
  }
  void ShowRatePopup();
  // The manual's entry: the plain form of the rate-us pop-up.
  void OnReviewApp();
  // The form a start offers once its count comes round: Rate Us, Later and No, thanks.
  void ShowRateUs();

  StandardModules::RatingGate& Gate() { return gate_; }

  // Opens an address for the player; the desktop's opener unless replaced.
  std::function<void(const std::string&)> openUrl;

  bool IsReviewDialogShowing() const override;
  void ShowReviewDialog(const std::string& title, const std::string& text,
                        const std::vector<StandardModules::ReviewButton>& buttons) override;
  void CloseReviewDialog() override;

 private:
  void OpenStorePage() const;

  ui::PopUpManager& popUps_;
  StandardModules::RatingGate gate_;
  StandardModules::DesktopInAppReview reviewService_;
  StandardModules::ReviewPrompt* prompt_ = nullptr;
  StandardModules::RateUsController* rateUs_ = nullptr;
};

}  // namespace game
