/*
 * Walks the remote configuration through defaults, fetch and activation as a state machine driven
 * by Poll. Start puts the service's current call in task_, the waiting steps test that one task,
 * and Checked turns its outcome into going on or failing. Success and failure both finish in End,
 * which stops the loop and calls leaveStage. The hooks carry the status, the values and the
 * progress notes out to the owner.
 */
#include "shell/RemoteConfigFetch.h"

#include <chrono>
#include <ctime>
#include <exception>

#include "platform/Log.h"

namespace shell {
namespace {

constexpr const char* kTag = "RemoteConfig";

std::string TimeText(std::chrono::system_clock::time_point time) {
  const std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm utc{};
  gmtime_r(&t, &utc);
  // A four-digit year makes 23 characters and the terminator, which fits in 32.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

}  // namespace

// Nothing is started here; the first Poll does that. The service is held by reference and must
// outlive this object, and all four hooks must be set, because they are called without a test for
// empty.
RemoteConfigFetch::RemoteConfigFetch(IRemoteConfigService& service, RemoteConfigDefaults defaults, Hooks hooks)
    : service_(service), defaults_(std::move(defaults)), hooks_(std::move(hooks)) {}

// Catches only what is thrown while the call is being started; a failure inside the running task
// shows up later, in Checked.
bool RemoteConfigFetch::Start(const std::string& name, const std::function<RemoteConfigTask()>& start) {
  try {
    task_ = start();
    return true;
  } catch (const std::exception& e) {
    platform::Log::Error(kTag, "Some issue occurred with " + name + ": " + e.what() +
                                   ", setting status to Failed. Full stack trace follows:");
    Fail();
    return false;
  }
}

bool RemoteConfigFetch::Checked(const RemoteConfigTask& task, const std::string& name) {
  const RemoteConfigTask::Outcome& outcome = task.Result();
  switch (outcome.state) {
    case RemoteConfigTask::Outcome::State::Canceled:
      platform::Log::Error(kTag, name + " task was canceled. Setting status to Failed.");
      Fail();
      return false;
    case RemoteConfigTask::Outcome::State::Faulted:
      platform::Log::Error(kTag, name + " task encountered some error. Setting status to Failed. Full stack trace follows:");
      platform::Log::Error(kTag, outcome.error);
      Fail();
      return false;
    case RemoteConfigTask::Outcome::State::Completed:
      platform::Log::Info(kTag, name + " completed successfully!");
      return true;
  }
  return false;
}

bool RemoteConfigFetch::Poll() {
  while (step_ != Step::Ended) {
    switch (step_) {
      case Step::SetDefaults:
        hooks_.stateEntry("remote config defaults set");
        // After a failed Start the step is already Ended, so returning here keeps the assignment
        // below from setting it back to a waiting step.
        if (!Start("SetDefaultsAsync", [this] { return service_.SetDefaultsAsync(defaults_); })) return false;
        step_ = Step::WaitDefaults;
        break;
      case Step::WaitDefaults:
        // True leaves step_ as it is, so the next frame tests the same task again.
        if (!task_.IsDone()) return true;
        if (!Checked(task_, "SetDefaultsAsync")) return false;
        hooks_.stateEntry("remote config fetch started");
        if (!Start("FetchAsync", [this] { return service_.FetchAsync(std::chrono::seconds(0)); })) return false;
        step_ = Step::WaitFetch;
        break;
      case Step::WaitFetch:
        if (!task_.IsDone()) return true;
        if (!Checked(task_, "FetchAsync")) return false;
        // No step is set here: FetchComplete leaves it at WaitActivate or Ended, and the loop goes
        // on from either.
        FetchComplete();
        break;
      case Step::WaitActivate:
        if (!task_.IsDone()) return true;
        if (!Checked(task_, "ActivateAsync")) return false;
        ActivationComplete();
        break;
      case Step::Ended: break;
    }
  }
  return false;
}

// A completed task says only that the call ran to its end; whether values arrived is read from
// Info. Pending counts as not fetched, so its status is replaced by Failed further down.
void RemoteConfigFetch::FetchComplete() {
  const FetchInfo info = service_.Info();
  bool success = false;
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Pending:
      hooks_.setStatus(RemoteConfigStatus::Pending);
      platform::Log::Warning(kTag, "Latest Fetch call still pending.");
      break;
    case LastFetchStatus::Failure:
      hooks_.setStatus(RemoteConfigStatus::Failed);
      hooks_.copyValues();
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
        platform::Log::Debug(kTag, "Remote config fetch throttled until " + TimeText(info.throttledEndTime));
      } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
        platform::Log::Debug(kTag, "Remote Config fetch failed for unknown reason");
      } else {
        platform::Log::Debug(kTag, "Remote config fetch failed with unknown error code");
      }
      break;
    case LastFetchStatus::Success:
      success = true;
      platform::Log::Info(kTag, "Remote config data fetched and ready to activate (last fetch time " +
                                    TimeText(info.fetchTime) + ").");
      break;
  }
  hooks_.stateEntry("remote config fetch done");
  if (!success) {
    // Start-up goes on at once: waiting out the stage's time-out would only delay an offline start.
    // The service said why; the start says once that it is offline.
    platform::Log::Debug(kTag, "Failed fetching remote config.");
    Fail();
    return;
  }
  // When the start throws, Fail has already ended the routine, so the step moves on only after a
  // true answer.
  if (Start("ActivateAsync", [this] { return service_.ActivateAsync(); })) step_ = Step::WaitActivate;
}

void RemoteConfigFetch::ActivationComplete() {
  if (!task_.Result().answer) platform::Log::Warning(kTag, "Remote Config was already activated");
  // The values are copied before the status turns to Success, so code that waits for Success finds
  // them in place. A false answer above is only a warning and still ends as Success.
  hooks_.copyValues();
  hooks_.setStatus(RemoteConfigStatus::Success);
  // No deep-link handler on the desktop.
  platform::Log::Info(kTag, "Dynamic deep links not set up for this project.");
  End();
}

void RemoteConfigFetch::Fail() {
  hooks_.setStatus(RemoteConfigStatus::Failed);
  End();
}

void RemoteConfigFetch::End() {
  // Set before the hook runs, so Running is already false for whatever leaveStage calls.
  step_ = Step::Ended;
  hooks_.leaveStage();
}

}  // namespace shell
