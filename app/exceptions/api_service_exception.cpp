/*
 * Builds the exception's text once for what() and again on each toString call, from the stored
 * message, status and body.
 */
#include "exceptions/api_service_exception.h"

using namespace Qt::StringLiterals;

namespace vouchly::exceptions {

namespace {
// Message "Upload failed", status 500 and body "busy" give "ApiServiceException: Upload failed.
// Failed with status code 500. Body busy".
QString textForm(const QString& message, int statusCode, const QString& responseBody) {
    return u"ApiServiceException: "_s + message + u". Failed with status code "_s + QString::number(statusCode) +
           u". Body "_s + responseBody;
}
} // namespace

ApiServiceException::ApiServiceException(const QString& message, int statusCode, const QString& responseBody)
    : std::runtime_error(textForm(message, statusCode, responseBody).toStdString()), _message(message),
      _statusCode(statusCode), _responseBody(responseBody) {}

QString ApiServiceException::toString() const { return textForm(_message, _statusCode, _responseBody); }

} // namespace vouchly::exceptions
