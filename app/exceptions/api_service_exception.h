#pragma once

#include <QString>

#include <stdexcept>

namespace vouchly::exceptions {

// A server answer whose status is outside the operation's success set. The message is
// the operation's fixed failure text; the body is the answer decoded as text (empty for
// the object-storage transfers).
class ApiServiceException : public std::runtime_error {
public:
    ApiServiceException(const QString& message, int statusCode, const QString& responseBody);

    const QString& message() const { return _message; }
    int statusCode() const { return _statusCode; }
    const QString& responseBody() const { return _responseBody; }

    // "ApiServiceException: <message>. Failed with status code <status>. Body <body>"
    QString toString() const;

private:
    QString _message;
    int _statusCode;
    QString _responseBody;
};

} // namespace vouchly::exceptions
