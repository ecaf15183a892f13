#pragma once

#include "widgets/common/color_scheme.h"

#include <QFont>

namespace vouchly::widgets {

// Applies the light or dark theme to the whole application: the colour scheme generated
// from the seed colour (as palette and style sheet), and Roboto as the font. Existing
// widgets are restyled in place, so nothing on screen is rebuilt or loses its state.
//
// Button variants, chosen with the "variant" property of a QPushButton:
//   (none)        filled in the primary colour, at least 150 x 40, corner radius 15
//   "secondary"   filled in the secondary colour
//   "outlined"    transparent with an outline
// A flat QPushButton (setFlat(true), before the button is first shown) is a text button. Line and text edits
// are outlined with corner radius 12.
void applyAppTheme(bool dark);

// The colour scheme currently applied (light until applyAppTheme says otherwise).
const ColorScheme& currentColorScheme();

// The app's font at a size in logical pixels, the same size on every platform.
QFont appFont(qreal pixelSize, QFont::Weight weight = QFont::Normal);

} // namespace vouchly::widgets
