#pragma once

#include <QColor>

namespace vouchly::widgets {

// The brand colour every scheme is generated from.
inline const QColor kSeedColor{45, 86, 122};

// Applies the light or dark scheme to the whole application.
void applyAppTheme(bool dark);

} // namespace vouchly::widgets
