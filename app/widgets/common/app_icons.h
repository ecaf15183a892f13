#pragma once

#include <QColor>
#include <QIcon>

namespace vouchly::widgets {

// The app's line icons, drawn on a 24-unit grid in one colour.
enum class AppIcon {
    tasks, lightMode, darkMode, language, settings, user, collapse, expand, home, createVek, openVek, vault,
    sharedWithMe, assistant, feedback, users, logout, version, visibility, visibilityOff, star, starOutline,
};

// The icon in `color` at `size` logical pixels (drawn sharp for high-density screens too).
QIcon appIcon(AppIcon icon, const QColor& color, int size = 24);

} // namespace vouchly::widgets
