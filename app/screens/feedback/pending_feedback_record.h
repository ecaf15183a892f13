#pragma once

#include "models/feedback_model.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace vouchly::screens {

// The general feedback record, made once per run while the app starts: pending until
// made, then the one record every visit to "/feedback" fills in and sends.
class PendingFeedbackRecord : public QObject {
    Q_OBJECT
public:
    bool isPending() const { return !_record && _error.isEmpty(); }
    // The record once made; the page changes it in place before sending.
    models::FeedbackModel* record() { return _record ? &*_record : nullptr; }
    QString error() const { return _error; }

    void complete(models::FeedbackModel record) {
        _record = std::move(record);
        Q_EMIT settled();
    }
    void fail(const QString& error) {
        _error = error;
        Q_EMIT settled();
    }

Q_SIGNALS:
    void settled();

private:
    std::optional<models::FeedbackModel> _record;
    QString _error;
};

} // namespace vouchly::screens
