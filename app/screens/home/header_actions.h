#pragma once

#include "core/app_services.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace vouchly::screens {

// The buttons at the right of a title bar: jobs (with the badge of unseen jobs), theme,
// language with the current language's name, and the server settings.
class HeaderActions : public QWidget {
    Q_OBJECT
public:
    HeaderActions(core::AppServices& services, bool showJobs, bool showSettings, QWidget* parent = nullptr);

    // "English", "Español", "Magyar" for a language code; empty for any other.
    static QString languageName(const QString& code);

    void openJobsDialog();
    void openLanguageDialog();
    void openServerDialog();

protected:
    void changeEvent(QEvent* event) override;

private:
    void _refresh();
    void _updateBadge();

    core::AppServices& _services;
    QToolButton* _jobs = nullptr;
    QToolButton* _badge = nullptr;
    QToolButton* _theme;
    QToolButton* _language;
    QLabel* _languageName;
    QToolButton* _settings = nullptr;
};

} // namespace vouchly::screens
