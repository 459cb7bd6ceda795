// The remote-configuration document on arbitrary bytes, and each JSON value inside it: the
// document reader never crashes and what it accepts writes back to a text it reads the same; the
// values are then copied, read as experiments, as the sampling table, the popup record and the
// level pools, as a start-up would, and none of that may crash or throw.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "control/LevelManager.h"
#include "platform/Log.h"
#include "shell/Experiments.h"
#include "shell/IRemoteConfigService.h"
#include "shell/RemoteConfigDocument.h"
#include "shell/RemoteConfigState.h"
#include "shell/RemoteJson.h"

namespace {

// The document's values as an activated configuration.
class DocumentService : public shell::IRemoteConfigService {
 public:
  explicit DocumentService(shell::RemoteConfigDocument::Values values) : values_(std::move(values)) {}
  shell::RemoteConfigTask SetDefaultsAsync(const shell::RemoteConfigDefaults&) override {
    return shell::RemoteConfigTask::Done({});
  }
  shell::RemoteConfigTask FetchAsync(std::chrono::seconds) override { return shell::RemoteConfigTask::Done({}); }
  shell::RemoteConfigTask ActivateAsync() override { return shell::RemoteConfigTask::Done({}); }
  shell::RemoteConfigValue GetValue(const std::string& key) const override {
    auto found = values_.find(key);
    if (found == values_.end()) return {};
    return {found->second, shell::RemoteConfigValue::Source::Remote};
  }
  shell::FetchInfo Info() const override { return {}; }

 private:
  shell::RemoteConfigDocument::Values values_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    platform::Log::SetStderrLevel(platform::LogLevel::Error);
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto values = shell::RemoteConfigDocument::Parse(text, error);
  if (!values) return 0;
  const auto again = shell::RemoteConfigDocument::Parse(shell::RemoteConfigDocument::Write(*values), error);
  if (!again || *again != *values) __builtin_trap();

  for (const auto& [key, value] : *values) {
    const shell::RemoteConfigValue remote(value, shell::RemoteConfigValue::Source::Remote);
    (void)remote.AsLong();
    (void)remote.AsDouble();
    (void)remote.AsBool();
    shell::RemoteJson::ParseEventSendProbability(value, error);
    shell::RemoteJson::ParseRemotePopup(value, error);
  }

  const DocumentService service(*values);
  shell::RemoteConfigState state;
  state.onLevelCategories = [](const std::string& levels) { control::LevelManager::ProcessRemoteConfig(levels); };
  state.CheckAndSetConfigVariables(service, false, nullptr);
  (void)state.experiments.GetExperimentValue("autoHint", 0, false, nullptr);
  control::LevelManager::ResetRemoteConfig();
  return 0;
}
