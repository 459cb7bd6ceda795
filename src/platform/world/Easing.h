#pragma once

namespace platform {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack };

// The eased progress for t in [0, 1] (t outside is clamped); 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace platform
