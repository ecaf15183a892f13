#pragma once

#include "core/app_services.h"
#include "models/feedback_model.h"

#include <QList>
#include <QCoroTask>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace vouchly::screens {

// What the feedback view shows and does around its record.
struct FeedbackPageOptions {
    QString title;
    QString subtitle;
    QString prompt;
    bool showSkip = false;
    bool closeWhenDone = false; // shown inside a dialog, which Skip and a sent record close
    std::function<void()> onSkip;
    std::function<void()> onSubmitted;
};

// One to five stars and a comment, sent as the given record. The record must outlive the
// page. A failed submission leaves the page as it was, so the user can send again.
class FeedbackPage : public QWidget {
    Q_OBJECT
public:
    FeedbackPage(core::AppServices& services, models::FeedbackModel& record, FeedbackPageOptions options,
                 QWidget* parent = nullptr);

    int rating() const { return _rating; }
    void submit();

protected:
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<> _loadSession();
    QCoro::Task<> _submit();
    void _setRating(int rating);
    void _retranslate();
    void _closeDialog();

    core::AppServices& _services;
    models::FeedbackModel& _record;
    FeedbackPageOptions _options;
    int _rating = 0;
    QString _displayName;
    std::optional<QString> _sessionId;
    QLabel* _icon;
    QLabel* _greeting;
    QLabel* _title;
    QLabel* _subtitle;
    QLabel* _prompt;
    QList<QToolButton*> _stars;
    QTextEdit* _comment;
    QPushButton* _skip = nullptr;
    QPushButton* _submitButton;
    bool _sending = false;
};

} // namespace vouchly::screens
