#pragma once

#include <QString>

// Where an object of a container goes below `directory`: its folder path from the record
// ("/" or "/a/b") and its name. Names come from whoever made the container, so they never
// choose the place by themselves: "..", backslashes, NUL characters and names that are not
// one plain component are refused (CommandError, BadContainer) instead of being followed.
QString safeTargetPath(const QString& directory, const QString& folderPath, const QString& name);
