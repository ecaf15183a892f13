#pragma once

#include <QString>

#include <stdexcept>

namespace vouchly::exceptions {

// An error that carries nothing but its message. Its text form, which the error
// dialog and the console lines show, is "Exception: " followed by the message.
class PlainException : public std::runtime_error {
public:
    explicit PlainException(const QString& message);

    const QString& message() const { return _message; }

private:
    QString _message;
};

} // namespace vouchly::exceptions
