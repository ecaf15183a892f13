/*
 * Test double for core::UiContext that records navigation targets, confirmation questions,
 * messages and errors in public lists for tests to inspect. The constructor attaches it to
 * navigatorKey() and the destructor detaches it, so for the object's lifetime any code that
 * reaches the UI through the navigator key talks to this fake. Tests can set location and
 * autoAnswer directly before the code under test runs.
 */
#pragma once

#include "core/navigator_key.h"

#include <QObject>
#include <QStringList>
#include <qcorosignal.h>

#include <optional>

namespace vouchly::testing {

// A UI context that records what was asked of it. Confirmations are answered with
// `autoAnswer` at once, or stay open until answer() is called.
class FakeUiContext : public QObject, public core::UiContext {
    Q_OBJECT
public:
    explicit FakeUiContext(QString location = QStringLiteral("/dashboard")) : location(std::move(location)) {
        core::navigatorKey().attach(this);
    }
    ~FakeUiContext() override { core::navigatorKey().detach(this); }

    QString currentLocation() const override { return location; }
    void go(const QString& target) override {
        visited.append(target);
        location = target;
    }
    // With autoAnswer unset, the coroutine waits for the answered signal; openQuestions lets a
    // test wait until a question is pending before it calls answer().
    QCoro::Task<bool> askConfirmation(QString, QString content, QString, QString) override {
        questions.append(content);
        if (autoAnswer) {
            co_return *autoAnswer;
        }
        ++openQuestions;
        const bool answer = co_await qCoro(this, &FakeUiContext::answered);
        --openQuestions;
        co_return answer;
    }
    void showMessage(const QString&, const QString& content, const QString&) override { messages.append(content); }
    void showError(const QString& message) override { errors.append(message); }

    // The signal reaches only a question that is already waiting; an answer sent before that is
    // not kept.
    void answer(bool yes) { Q_EMIT answered(yes); }

    QString location;
    std::optional<bool> autoAnswer;
    int openQuestions = 0;
    QStringList visited;
    QStringList questions;
    QStringList messages;
    QStringList errors;

Q_SIGNALS:
    void answered(bool yes);
};

} // namespace vouchly::testing
