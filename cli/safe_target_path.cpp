/*
 * Builds an extraction path from the record's folder and name, and refuses any that could land
 * outside the output directory.
 */
#include "safe_target_path.h"

#include "exit_code.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

bool plainComponent(const QString& component) {
    return !component.isEmpty() && component != u"."_s && component != u".."_s && !component.contains(u'/') &&
           !component.contains(u'\\') && !component.contains(QChar(0));
}

[[noreturn]] void refuse(const QString& folderPath, const QString& name) {
    throw CommandError{ExitCode::BadContainer,
                       u"refusing unsafe path in the record: folder \"%1\", name \"%2\""_s.arg(folderPath, name)};
}

} // namespace

QString safeTargetPath(const QString& directory, const QString& folderPath, const QString& name) {
    if (!plainComponent(name)) {
        refuse(folderPath, name);
    }
    // Folder paths are written relative to the container's root with a leading "/".
    QStringList components;
    // Empty parts are skipped, so "/" adds no folder and "/a//b" gives a and b.
    for (const QString& component : folderPath.split(u'/', Qt::SkipEmptyParts)) {
        if (!plainComponent(component)) {
            refuse(folderPath, name);
        }
        components.append(component);
    }
    components.append(name);
    const QString root = QDir::cleanPath(QDir(directory).absolutePath());
    // The trailing slash makes the prefix test exact: an output "/out" does not accept
    // "/outside/x".
    const QString prefix = root.endsWith(u'/') ? root : root + u'/';
    const QString target = QDir::cleanPath(prefix + components.join(u'/'));
    // A second check after cleanPath; with plain components, directory "out", folder "/a/b" and
    // name "f.txt" resolve to "<absolute out>/a/b/f.txt".
    if (!target.startsWith(prefix)) {
        refuse(folderPath, name);
    }
    return target;
}
