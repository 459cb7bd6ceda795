/*
 * Names where text sits within its rect, across and down.
 */
#pragma once

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

}  // namespace platform
