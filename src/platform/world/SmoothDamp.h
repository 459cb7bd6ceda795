#pragma once

#include <limits>

#include "platform/scene/Geometry.h"

namespace platform {

// The critically damped spring step: moves current toward target, keeping velocity between
// calls; smoothTime is roughly the time to reach the target. Never overshoots the target.
// A non-positive deltaTime leaves current and velocity as they are.
float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = 1.0f / 60.0f);

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime,
                float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = 1.0f / 60.0f);

}  // namespace platform
