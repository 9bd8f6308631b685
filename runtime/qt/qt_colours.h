// The table's text colours on whatever palette the window has: the style's, the platform theme's, or one
// the user switches to while the program runs.
#pragma once

#include "runtime/window_description.h"

#include <utility>
#include <vector>

class QWidget;

namespace ringcalc::runtime {

/// Colours each control's text, in every colour group, by the shared rule against the window's background
/// in that group; and again each time the window's palette changes. Lives as long as the window.
void followWindowColours(QWidget& window, std::vector<std::pair<QWidget*, Colour>> coloured);

} // namespace ringcalc::runtime
