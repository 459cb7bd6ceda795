/*
 * Gives the HUD and the windows one set of colours and sizes, so a change here shows wherever they
 * are used. Colours are built by inline functions at each call; sizes are constants.
 */
#pragma once

#include "platform/scene/Geometry.h"

namespace ui::style {

using platform::Color;

// The palette shared by the HUD and every window.
inline Color Felt() { return Color::FromHex(0x1F6B4A); }
inline Color FeltDark() { return Color::FromHex(0x134A32); }
inline Color Gold() { return Color::FromHex(0xF3BE20); }
inline Color Ink() { return Color::FromHex(0x25313D); }
inline Color InkSoft() { return Color::FromHex(0x5E6B78); }
inline Color PanelTop() { return Color::FromHex(0xFFFFFF); }
inline Color PanelBottom() { return Color::FromHex(0xE8EDF2); }
inline Color HeaderTop() { return Color::FromHex(0x2F8A62); }
inline Color HeaderBottom() { return Color::FromHex(0x1C5E41); }
inline Color Row() { return Color::FromHex(0xDCE4EB); }
// Partly transparent, so what lies behind a window stays visible but dimmed.
inline Color Backdrop() { return Color::Black().WithAlpha(0.55f); }
inline Color BarFill() { return Color::FromHex(0x0B2A1C, 0.72f); }
// The tint of a pressed button and of a greyed menu entry.
inline Color Pressed() { return {0.75f, 0.75f, 0.75f, 1.0f}; }
inline Color Greyed() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

inline constexpr const char* kFont = "";
inline constexpr float kTitleSize = 64.0f;
inline constexpr float kBodySize = 48.0f;
inline constexpr float kSmallSize = 38.0f;
// The button pictures are drawn at this size too, so picture and node change together.
inline constexpr float kButtonWidth = 420.0f;
inline constexpr float kButtonHeight = 130.0f;
// Must not exceed kHeaderHeight, or UiSprites::Panel would start its corner strip above the panel.
inline constexpr float kPanelRadius = 40.0f;
inline constexpr float kHeaderHeight = 150.0f;

}  // namespace ui::style
