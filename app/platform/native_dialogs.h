#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vouchly::platform {

// Native file and folder pickers and the save dialog. Each call blocks until the
// user answers; an empty result or std::nullopt means the user cancelled.
class NativeDialogs {
public:
    virtual ~NativeDialogs() = default;
    virtual QStringList pickFiles(const QString& title) = 0;
    virtual std::optional<QString> pickFolder(const QString& title) = 0;
    // extensions without dots, e.g. {"vek"}
    virtual std::optional<QString> pickFile(const QString& title, const QStringList& extensions) = 0;
    virtual std::optional<QString> saveFile(const QString& title, const QString& suggestedPath,
                                            const QStringList& extensions) = 0;
};

} // namespace vouchly::platform
