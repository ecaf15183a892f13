#pragma once

#include "widgets/common/app_dialogs.h"

#include <QCoroTask>
#include <QDateTime>

#include <optional>

namespace vouchly::widgets {

// A licence in a dialog: its title, then, scrollable, "Revision: " and the revision, the
// body and, for a signed licence, "Signed: " and the local signing time. One button,
// "Close".
class LicenseViewer : public AppDialog {
    Q_OBJECT
public:
    LicenseViewer(QWidget* context, const QString& title, const QString& revision, const QString& body,
                  const std::optional<QDateTime>& signingDate);

    // "yyyy-MM-dd HH:mm" in local time.
    static QString formatSigningDate(const QDateTime& date);
};

// Opens a LicenseViewer and completes when it is closed.
QCoro::Task<> showLicenseViewer(QWidget* context, QString title, QString revision, QString body,
                                std::optional<QDateTime> signingDate);

} // namespace vouchly::widgets
