// The colour a text of the window's table is drawn in, against the window it stands on: the table's own on a
// light window, and on a dark one the same hue made light enough to be read.
#pragma once

#include "runtime/window_description.h"

namespace ringcalc::runtime {

/// WCAG's contrast ratio a text must reach against its background (AA, normal text).
inline constexpr double kTextContrast = 4.5;

/// WCAG's relative luminance of a colour: 0 for black to 1 for white.
[[nodiscard]] double relativeLuminance(Colour colour) noexcept;

/// WCAG's contrast ratio of two colours: 1 for the same luminance to 21 for black on white.
[[nodiscard]] double contrastRatio(Colour first, Colour second) noexcept;

/// Whether the table's colours stand as they are on a window of that background: relative luminance at
/// least 0.4, which every light theme's window has.
[[nodiscard]] bool isLightBackground(Colour background) noexcept;

/// The colour to draw a text of the table's colour in on that background: the table's colour itself on a
/// light window; on a darker one its HSL hue and saturation at the lightness nearest the table's that
/// reaches kTextContrast against the background, or the lightness that comes nearest to it.
[[nodiscard]] Colour readableColour(Colour table, Colour background) noexcept;

} // namespace ringcalc::runtime
