#pragma once

namespace shell {

// Where the remote configuration stands for the start-up stages.
enum class RemoteConfigStatus { NotInit = 0, Failed = 1, Pending = 2, Success = 3 };

}  // namespace shell
