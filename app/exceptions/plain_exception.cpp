/*
 * Gives the standard error text the prefix "Exception: " while message() keeps the message
 * unprefixed.
 */
#include "exceptions/plain_exception.h"

using namespace Qt::StringLiterals;

namespace vouchly::exceptions {

PlainException::PlainException(const QString& message)
    : std::runtime_error(QString(u"Exception: "_s + message).toStdString()), _message(message) {}

} // namespace vouchly::exceptions
