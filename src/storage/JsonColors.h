#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/Geometry.h"

namespace storage {

// A colour in a resource: "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] with channels 0 to 1.
platform::Color ColorFromJson(const nlohmann::json& j);

}  // namespace storage
